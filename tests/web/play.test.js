// The live page played as on a phone: real touches on the canvas, the game
// running on the page's own clock.
"use strict";

const assert = require("node:assert");
const { test } = require("node:test");
const { sharedBrowser, open, query, until, tapObject, swipe } = require("./harness");

const shared = sharedBrowser();

test("the page loads and a tap on Continue reaches the start screen", async () => {
  const { page, log } = await open(shared.browser, shared.url + "?inspect&prefs=memory&seed=3");
  assert.strictEqual(await page.evaluate(() => document.body.dataset.state), "running", log.join("\n"));
  assert.strictEqual((await query(page, "screens")).loader, true);
  await tapObject(page, "ContinueDugme");
  const screens = await until("the start screen", async () => {
    const s = await query(page, "screens");
    return !s.loader && s.activeScreens.includes("0PocetniEkran") ? s : null;
  });
  assert.deepStrictEqual(screens.activeScreens, ["0PocetniEkran"]);
  // A still screen asks for no frames: the page sleeps until something is due.
  assert.ok(!log.some((l) => l.startsWith("pageerror")), log.join("\n"));
  await page.close();
});

// The first picture is the game after its first frame, as on the desktop:
// the loader's bar starts empty, never full as the scene was built.
test("the first picture shows the loader after its first frame, its bar empty", async () => {
  const { page, log } = await open(shared.browser, shared.url + "?inspect&prefs=memory&seed=3");
  assert.strictEqual(await page.evaluate(() => document.body.dataset.state), "running", log.join("\n"));
  const [, y] = (await query(page, "object TrakaPozadina")).position;
  const green = await page.evaluate((worldY) => {
    const shot = window.mazewinder.page.shots[0];
    const w = window.mazewinder.screenWidth, h = window.mazewinder.screenHeight;
    const k = shot.width / w;
    // The interface camera shows ten world units over the screen's height.
    const row = Math.round((h / 2 - (worldY * h) / 10) * k);
    // The middle half of the screen across, inside the bar's track.
    const from = Math.round(w * 0.25 * k), to = Math.round(w * 0.75 * k);
    const px = shot.getContext("2d").getImageData(from, row, to - from, 1).data;
    let n = 0;
    for (let i = 0; i < px.length; i += 4) if (px[i + 1] > 150 && px[i + 1] > px[i] + 60) ++n;
    return n / (to - from);
  }, y);
  assert.ok(green < 0.1, `${Math.round(green * 100)}% of the bar's row is green in the first picture`);
  await page.close();
});

// The page paints the loader's first picture from the loader's scene alone
// and builds the whole game at the next frame: the game's first picture is
// the same, pixel for pixel, in the browser's language.
test("the loader's first picture is the game's own first picture, in the browser's language", async () => {
  const loading = { "en-US": "Loading...", "de-DE": "Lädt...", ar: "جارٍ التحميل..." };
  for (const [locale, text] of Object.entries(loading)) {
    const { page, log } = await open(shared.browser, shared.url + "?inspect&prefs=memory&seed=3", (p) =>
      p.evaluateOnNewDocument((l) => Object.defineProperty(Navigator.prototype, "language", { get: () => l }), locale),
    );
    assert.strictEqual(await page.evaluate(() => document.body.dataset.state), "running", log.join("\n"));
    await until("the game's first picture", () => page.evaluate(() => window.mazewinder.page.shots.length >= 2));
    const shown = await page.evaluate(() => {
      const [loader, game] = window.mazewinder.page.shots.map((c) => c.getContext("2d").getImageData(0, 0, c.width, c.height).data);
      let differ = 0;
      for (let i = 0; i < loader.length; ++i) if (loader[i] !== game[i]) ++differ;
      return { language: navigator.language, differ };
    });
    assert.deepStrictEqual(shown, { language: locale, differ: 0 });
    assert.strictEqual((await query(page, "object UcitavanjeTekst")).text, text, locale);
    await page.close();
  }
});

// Swipes on the screen: up, then left, then down, each turning the snake.
const kTurns = [
  { from: [270, 640], to: [270, 420], smer: 2 },
  { from: [400, 500], to: [160, 500], smer: 1 },
  { from: [270, 420], to: [270, 640], smer: 3 },
];

for (const theme of [0, 1, 2, 3]) {
  test(`a game of theme ${theme} is played with swipes`, async () => {
    const { page, log } = await open(
      shared.browser,
      shared.url + `?inspect&prefs=memory&seed=${20 + theme}&theme=${theme}`,
    );
    assert.strictEqual(await page.evaluate(() => document.body.dataset.state), "running", log.join("\n"));
    const start = await until("the board", async () => {
      try {
        return await query(page, "board");
      } catch (e) {
        return null;
      }
    });
    assert.strictEqual(start.theme, theme);
    // The first swipe starts the game.
    await swipe(page, [270, 640], [270, 420]);
    await until("the game starting", async () => (await query(page, "board")).poceoIgru);
    for (const turn of kTurns) {
      const before = await query(page, "board");
      if (before.krajIgre) break;
      await swipe(page, turn.from, turn.to);
      const after = await until(`the turn to ${turn.smer}`, async () => {
        const b = await query(page, "board");
        return b.krajIgre || b.smer === turn.smer ? b : null;
      });
      if (after.krajIgre) break;
      assert.strictEqual(after.smer, turn.smer);
    }
    // The snake moved on its own clock: its head is not where it started.
    const end = await query(page, "board");
    assert.notDeepStrictEqual(end.head, start.head);
    assert.ok(!log.some((l) => l.startsWith("pageerror")), log.join("\n"));
    await page.close();
  });
}

test("the sounds are made while the loader waits; sound starts with the first touch and the start screen's music plays", async () => {
  const { page } = await open(shared.browser, shared.url + "?inspect&prefs=memory&seed=4");
  // Made in the page's idle moments, before any touch: neither the first
  // touch nor the first music stops the game to make them.
  await until("the sounds made", () => page.evaluate(() => window.mazewinder.page.soundPrepared === true));
  assert.strictEqual(await page.evaluate(() => window.mazewinder.page.soundPulls || 0), 0);
  await tapObject(page, "ContinueDugme");
  await until("the start screen", async () => (await query(page, "screens")).activeScreens.includes("0PocetniEkran"));
  assert.notStrictEqual((await query(page, "sounds")).music, null);
  // The page pulls the mixer's samples, and they are not silence.
  const peak = await until("the music heard", () =>
    page.evaluate(() => (window.mazewinder.page.soundPeak > 0 ? window.mazewinder.page.soundPeak : 0)),
  );
  assert.ok(peak > 0 && peak < 32768);
  await page.close();
});
