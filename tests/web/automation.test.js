// The automation protocol in the page answers exactly what the headless
// build prints: the same seed and script give the same game in both.
"use strict";

const assert = require("node:assert");
const { spawnSync } = require("node:child_process");
const { test } = require("node:test");
const { sharedBrowser, open } = require("./harness");

const shared = sharedBrowser();

// What the headless build prints for `lines` (one answer per line).
function headless(args, lines) {
  const binary = process.env.MW_GAME_BINARY;
  assert.ok(binary, "MW_GAME_BINARY names the headless game");
  const r = spawnSync(binary, ["--headless", "--script", "-", ...args], {
    input: lines.join("\n") + "\n",
    encoding: "utf8",
  });
  return r;
}

// A player's way from the loader into play of the first theme, with swipes,
// a pause and queries all along.
const kScript = [
  "pref set LokalneReklameNeuspesne int 1",
  "frames 1",
  "print screens",
  "wait 4.05",
  "click ContinueDugme",
  "wait 0.9",
  "print screens",
  "print object PlayDugme",
  "click PlayDugme",
  "wait 1",
  "swipe 270 600 270 400",
  "wait 0.5",
  "swipe 270 600 270 400",
  "wait 0.7",
  "swipe 400 500 200 500",
  "wait 0.7",
  "print board",
  "print state",
  "print texts",
  "key press Back",
  "frames 2",
  "print screens",
  "print messages",
  "print sounds",
];

test("the same seed and script give the same answers in the page as headless", async () => {
  const native = headless(["--prefs", ":memory:", "--seed", "11"], kScript);
  assert.strictEqual(native.status, 0, native.stderr);
  const { page, log } = await open(shared.browser, shared.url + "?automation&seed=11&prefs=memory");
  assert.strictEqual(await page.evaluate(() => document.body.dataset.state), "running", log.join("\n"));
  const answers = await page.evaluate((lines) => lines.map((l) => window.mazewinder.run(l)), kScript);
  // Commands answer nothing; queries answer their JSON line.
  assert.strictEqual(answers[0], "");
  assert.strictEqual(answers.join(""), native.stdout);
  const board = JSON.parse(answers[kScript.indexOf("print board")]);
  assert.strictEqual(board.poceoIgru, true);
  assert.notStrictEqual(board.smer, 0, "the swipes turned the snake from its start to the right");
  await page.close();
});

test("a line the headless build refuses throws the same message", async () => {
  const { page } = await open(shared.browser, shared.url + "?automation&prefs=memory&seed=1");
  const refused = ["frames -3", "bogus words", "click NoSuchObject", 'pref set "x'];
  for (const [i, line] of refused.entries()) {
    // The page numbers the lines it has run, as a script file does: the
    // headless script gets as many lines before it.
    const earlier = Array(i).fill("# an earlier line");
    const native = headless(["--prefs", ":memory:", "--seed", "1"], [...earlier, line]);
    assert.strictEqual(native.status, 2, line);
    const thrown = await page.evaluate((l) => {
      try {
        window.mazewinder.run(l);
        return null;
      } catch (e) {
        return e.message;
      }
    }, line);
    assert.strictEqual(thrown, native.stderr.trim().split("\n").pop(), line);
  }
  await page.close();
});

test("the canvas shows the game's screen alone, so its points map by scale", async () => {
  const { page } = await open(shared.browser, shared.url + "?automation&prefs=memory&seed=2&screen=540x1110");
  await page.evaluate(() => window.mazewinder.run("frames 300"));
  const shape = await page.evaluate(() => {
    const c = document.getElementById("game");
    const r = c.getBoundingClientRect();
    return { w: c.width, h: c.height, cssW: r.width, cssH: r.height, dpr: window.devicePixelRatio };
  });
  assert.ok(Math.abs(shape.w / shape.h - 540 / 1110) < 0.01, JSON.stringify(shape));
  assert.ok(Math.abs(shape.w - shape.cssW * shape.dpr) <= 1, "one canvas pixel per device pixel");
  // The Continue button, where `print object` puts it, is painted there: its
  // pixels differ from the loader's background around the screen's edge.
  const o = JSON.parse(await page.evaluate(() => window.mazewinder.run("print object ContinueDugme")));
  const colours = await page.evaluate(([x, y]) => {
    const c = document.getElementById("game");
    const k = c.width / 540;
    const probe = document.createElement("canvas");
    probe.width = c.width;
    probe.height = c.height;
    const p = probe.getContext("2d");
    p.drawImage(c, 0, 0);
    const at = (px, py) => Array.from(p.getImageData(Math.round(px * k), Math.round(py * k), 1, 1).data);
    return { button: at(x, y), edge: at(4, y) };
  }, o.screen);
  assert.notDeepStrictEqual(colours.button, colours.edge);
  await page.close();
});
