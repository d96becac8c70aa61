// The page as a phone's application: Chromium finds it installable, a
// second start needs no network, vibration follows the player's setting,
// and the end screen's share opens the browser's share sheet. The browser's
// vibration and share functions are stood in for here, as a phone's are not
// on this machine.
"use strict";

const assert = require("node:assert");
const { spawnSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { test } = require("node:test");
const { sharedBrowser, serve, siteFolder, open, query, until, tapObject, gameWait, pagePoint, swipe } = require("./harness");

const shared = sharedBrowser();

// Straight into play on a small board, then a death two steps after the
// turns; no ad loads, so the end screen follows the death.
const kGame = "?automation&prefs=memory&seed=4&board=10x5&theme=0";
const kDeath = [
  "pref set LokalneReklameNeuspesne int 1",
  "frames 1",
  "wait 1.5",
  "key press Up",
  "wait 0.1",
  "key press Left",
  "wait 0.1",
  "key press Down",
  "wait 1.2",
];

function run(page, lines) {
  return page.evaluate((ls) => ls.map((l) => window.mazewinder.run(l)), lines);
}

// The browser's functions as a phone has them, recorded in window.phoneCalls.
// `files`: whether the sheet takes files.
async function phoneStandIns(page, { share, files }) {
  await page.evaluateOnNewDocument(
    (share, files) => {
      const calls = { vibrate: [], share: [] };
      window.phoneCalls = calls;
      Object.defineProperty(Navigator.prototype, "vibrate", {
        configurable: true,
        value: (pattern) => {
          calls.vibrate.push(pattern);
          return true;
        },
      });
      if (!share) {
        delete Navigator.prototype.share;
        delete Navigator.prototype.canShare;
        return;
      }
      Object.defineProperty(Navigator.prototype, "canShare", {
        configurable: true,
        value: (data) => !(data && data.files) || files,
      });
      Object.defineProperty(Navigator.prototype, "share", {
        configurable: true,
        value: async (data) => {
          // The player picks where to share while the sheet is up.
          await new Promise((resolve) => setTimeout(resolve, 200));
          const shared = { text: data.text, url: data.url, files: [] };
          for (const f of data.files || []) {
            const head = Array.from(new Uint8Array(await f.slice(0, 8).arrayBuffer()));
            shared.files.push({ name: f.name, type: f.type, size: f.size, head });
          }
          calls.share.push(shared);
        },
      });
    },
    share,
    files,
  );
}

test("Chromium finds the site installable, with the icons, display and orientation of a phone game", async () => {
  const { page, log } = await open(shared.browser, shared.url + "?prefs=memory");
  assert.strictEqual(await page.evaluate(() => document.body.dataset.state), "running", log.join("\n"));
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  const cdp = await page.target().createCDPSession();
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepStrictEqual(installabilityErrors, []);
  const { errors, data } = await cdp.send("Page.getAppManifest");
  assert.deepStrictEqual(errors, []);
  const manifest = JSON.parse(data);
  assert.strictEqual(manifest.display, "fullscreen");
  assert.strictEqual(manifest.orientation, "portrait");
  // Each icon is a picture of the size it claims.
  const icons = await page.evaluate(async (list) => {
    const out = [];
    for (const icon of list) {
      const blob = await fetch(icon.src).then((r) => r.blob());
      const bitmap = await createImageBitmap(blob);
      out.push(`${icon.purpose} ${icon.sizes} ${bitmap.width}x${bitmap.height} ${blob.type}`);
    }
    return out.sort();
  }, manifest.icons);
  assert.deepStrictEqual(icons, [
    "any 192x192 192x192 image/png",
    "any 512x512 512x512 image/png",
    "maskable 192x192 192x192 image/png",
    "maskable 512x512 512x512 image/png",
  ]);
  await page.close();
});

test("after one visit the game starts with no network, at any address of the site", async () => {
  // A server of its own, which is shut down after the first visit.
  const site = await serve(siteFolder());
  const context = await shared.browser.createBrowserContext();
  try {
    const first = await open(context, site.url + "?prefs=memory");
    assert.strictEqual(await first.page.evaluate(() => document.body.dataset.state), "running");
    await first.page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await first.page.close();
    await new Promise((resolve) => {
      site.server.close(resolve);
      site.server.closeAllConnections();
    });
    for (const address of ["?inspect&prefs=memory&seed=5", "index.html?inspect&seed=6&prefs=memory"]) {
      const { page, log } = await open(context, site.url + address, (p) => p.setOfflineMode(true));
      assert.strictEqual(await page.evaluate(() => document.body.dataset.state), "running", log.join("\n"));
      const screens = await until("the loader", async () => {
        const s = await query(page, "screens");
        return s.loader ? s : null;
      });
      assert.strictEqual(screens.loader, true);
      await page.close();
    }
  } finally {
    await context.close();
    site.server.close();
  }
});

test("a new version of the site replaces the old one whole at the next start", async () => {
  // A copy of the site that the test turns into a new version.
  const root = fs.mkdtempSync(path.join(os.tmpdir(), "mazewinder-site-"));
  fs.cpSync(siteFolder(), root, { recursive: true });
  const site = await serve(root);
  const context = await shared.browser.createBrowserContext();
  // Which version's files the page runs (nothing while it starts again).
  const mark = (page) =>
    page
      .evaluate(() => [document.title, String(window.mwPhone && window.mwPhone.mark)].join(" | "))
      .catch(() => null);
  try {
    const first = await open(context, site.url + "?prefs=memory");
    await first.page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await first.page.close();
    // The new version: two of its files changed, the worker stamped anew.
    const index = path.join(root, "index.html");
    fs.writeFileSync(index, fs.readFileSync(index, "utf8").replace("<title>Maze Winder", "<title>Maze Winder 2"));
    fs.appendFileSync(path.join(root, "phone.js"), '\nwindow.mwPhone.mark = "2";\n');
    const stamp = spawnSync("node", [
      path.join(__dirname, "..", "..", "scripts", "stamp-offline.js"),
      path.join(__dirname, "..", "..", "web", "sw.js"),
      root,
    ]);
    assert.strictEqual(stamp.status, 0, String(stamp.stderr));
    // The next start still runs the old version whole, while the new one
    // installs beside it and waits.
    const second = await open(context, site.url + "?prefs=memory");
    assert.strictEqual(await mark(second.page), "Maze Winder | undefined");
    await until("the new version waiting", () =>
      second.page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting))),
    );
    assert.strictEqual(await mark(second.page), "Maze Winder | undefined");
    await second.page.close();
    // The start after it runs the new version whole, and the old one is gone.
    const third = await open(context, site.url + "?prefs=memory");
    await until("the new version", async () => (await mark(third.page)) === "Maze Winder 2 | 2");
    await third.page.waitForFunction(() => document.body.dataset.state === "running");
    const kept = await until("one version kept", () =>
      third.page.evaluate(() => caches.keys().then((k) => (k.length === 1 ? k : null))),
    );
    assert.strictEqual(kept.length, 1);
    await third.page.close();
  } finally {
    await context.close();
    site.server.close();
    fs.rmSync(root, { recursive: true, force: true });
  }
});

test("a death vibrates the phone only while the player has vibration on", async () => {
  for (const on of [1, 0]) {
    const page = await shared.browser.newPage();
    await phoneStandIns(page, { share: false });
    await page.goto(shared.url + kGame);
    await page.waitForFunction(() => document.body.dataset.state === "running");
    await run(page, [`pref set pokrenuonekad string "aaa"`, `pref set VibracijaOn int ${on}`, ...kDeath]);
    const [board] = await run(page, ["print board"]);
    assert.strictEqual(JSON.parse(board).krajIgre, true);
    const calls = await page.evaluate(() => window.phoneCalls.vibrate);
    assert.deepStrictEqual(calls, on ? [400] : [], "vibration " + (on ? "on" : "off"));
    await page.close();
  }
});

test("the end screen's share opens the share sheet, with the picture where the browser shares files", async () => {
  const cases = [
    { what: "files", share: true, files: true },
    { what: "links only", share: true, files: false },
    { what: "no sharing", share: false },
  ];
  for (const c of cases) {
    const page = await shared.browser.newPage();
    await phoneStandIns(page, c);
    await page.goto(shared.url + kGame);
    await page.waitForFunction(() => document.body.dataset.state === "running");
    await run(page, [...kDeath, "wait 2", "print services"]);
    const [screens] = await run(page, ["print screens"]);
    assert.deepStrictEqual(JSON.parse(screens).activeScreens, ["KrajEkran"], c.what);
    const [, , services] = await run(page, ["click ShareSlikeDefaultDugme", "frames 2", "print services"]);
    const notices = JSON.parse(services).notices.map((n) => n.text);
    const sheets = await until("the share to settle", () =>
      page.evaluate((n) => (window.phoneCalls.share.length >= n ? window.phoneCalls.share : null), c.share ? 1 : 0),
    );
    const address = new URL(shared.url).href;
    if (!c.share) {
      // As on the desktop: the picture has no folder to go to in a page.
      assert.deepStrictEqual(sheets, []);
      assert.deepStrictEqual(notices, ["There is no folder to keep the screenshot in"]);
    } else if (c.files) {
      assert.strictEqual(sheets.length, 1);
      assert.strictEqual(sheets[0].url, address);
      assert.ok(sheets[0].text.length > 0);
      assert.strictEqual(sheets[0].files.length, 1);
      const f = sheets[0].files[0];
      assert.match(f.name, /^MazeWinder-\d{8}-\d{6}\.png$/);
      assert.strictEqual(f.type, "image/png");
      assert.deepStrictEqual(f.head, [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
      assert.ok(f.size > 1000);
      assert.deepStrictEqual(notices, []);
    } else {
      assert.deepStrictEqual(sheets, [{ url: address, files: [] }]);
      assert.deepStrictEqual(notices, []);
    }
    await page.close();
  }
});

test("the shop's share opens the sheet and pays its reward when the game comes back", async () => {
  const page = await shared.browser.newPage();
  await phoneStandIns(page, { share: true, files: true });
  await page.goto(shared.url + "?inspect&prefs=memory&seed=5");
  await page.waitForFunction(() => document.body.dataset.state === "running");
  await tapObject(page, "ContinueDugme");
  // The start screen takes touches once it has come in.
  await gameWait(page, 1);
  await tapObject(page, "ShopDugme");
  // The video's entry comes and the list settles.
  await gameWait(page, 3);
  const before = (await query(page, "state")).brojKoina;
  // A finger's tap on the share item, held for a tenth of a second as a
  // player's is.
  const [x, y] = await pagePoint(page, (await query(page, "object item6")).screen);
  await page.touchscreen.touchStart(x, y);
  await new Promise((resolve) => setTimeout(resolve, 100));
  await page.touchscreen.touchEnd();
  const sheets = await until("the sheet", () =>
    page.evaluate(() => (window.phoneCalls.share.length > 0 ? window.phoneCalls.share : null)),
  );
  assert.strictEqual(sheets.length, 1);
  assert.strictEqual(sheets[0].files.length, 1);
  const paid = await until("the reward", async () => {
    const s = await query(page, "state");
    return s.brojKoina === before + 100 ? s : null;
  });
  assert.strictEqual(paid.brojKoina, before + 100);
  const prefs = (await query(page, "prefs")).prefs;
  assert.strictEqual(prefs.Share.value, "ss");
  await page.close();
});

test("a finger's first touch asks for full screen; the screen stays awake while a game is played, not when paused", async () => {
  const { page } = await open(shared.browser, shared.url + "?inspect&prefs=memory&seed=8&theme=0");
  const awake = () => page.evaluate(() => document.body.dataset.awake);
  await until("the board", async () => {
    try {
      return await query(page, "board");
    } catch (e) {
      return null;
    }
  });
  assert.strictEqual(await page.evaluate(() => document.fullscreenElement), null);
  await swipe(page, [270, 640], [270, 420]);
  await until("the game starting", async () => (await query(page, "board")).poceoIgru);
  assert.strictEqual(await page.evaluate(() => document.fullscreenElement === document.documentElement), true);
  await until("the screen kept awake", async () => (await awake()) === "yes");
  // Back pauses the game: the screen may sleep again.
  await page.goBack();
  await until("the pause dialog", async () => (await query(page, "screens")).activeDialogs.includes("PauzaDijalog"));
  await until("the screen let go", async () => (await awake()) === "no");
  await page.close();
});
