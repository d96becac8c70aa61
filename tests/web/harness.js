// What the browser tests and benchmarks share: the built site served on
// this machine's loopback address, and Debian's Chromium, headless, on a
// portrait phone's screen with touch.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");
const { siteServer } = require("../../scripts/serve-web.js");

// Serves `root` on 127.0.0.1 at a free port, with the server of make
// web-serve; `refuse(urlPath)` may make a file fail with a 404.
function serve(root, refuse) {
  const server = siteServer(root, refuse);
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

// A phone in portrait: 412 x 915 CSS pixels at a density of 2.625, touch.
const kPhone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "mazewinder-chromium-"));
  const args = [
    "--headless",
    "--disable-gpu",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--autoplay-policy=no-user-gesture-required",
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: process.env.MW_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args,
    defaultViewport: kPhone,
    userDataDir: profile,
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close, profile };
}

// The site folder: MW_SITE, else build-web/site of the source tree.
function siteFolder() {
  return path.resolve(process.env.MW_SITE || path.join(__dirname, "..", "..", "build-web", "site"));
}

// Opens `address` in a new tab and waits until the page has started the game
// or said why it could not (body's data-state: "running" or "failed").
async function open(browser, address, beforeLoad) {
  const page = await browser.newPage();
  const log = [];
  page.on("console", (m) => log.push(m.text()));
  page.on("pageerror", (e) => log.push("pageerror: " + e.message));
  if (beforeLoad) await beforeLoad(page);
  await page.goto(address);
  await page.waitForFunction(() => document.body.dataset.state !== "loading", { timeout: 60000 });
  return { page, log };
}

// The answer to a query of a live page opened with ?inspect.
function query(page, what) {
  return page.evaluate((w) => window.mazewinder.print(w), what);
}

// Polls `check` (an async function of nothing) until it gives a true value,
// which it returns; fails with `what` when it never does.
async function until(what, check, attempts = 300) {
  let last;
  for (let i = 0; i < attempts; ++i) {
    last = await check();
    if (last) return last;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error("never happened: " + what);
}

// The page's point (CSS pixels) of a point of the game's screen.
async function pagePoint(page, [x, y]) {
  return page.evaluate(
    (gx, gy) => {
      const c = document.getElementById("game");
      const r = c.getBoundingClientRect();
      const [w, h] = [window.mazewinder.screenWidth, window.mazewinder.screenHeight];
      return [r.left + (gx * r.width) / w, r.top + (gy * r.height) / h];
    },
    x,
    y,
  );
}

// Waits until the object NAME is active and still (screens and dialogs
// slide in) and taps its centre with a finger.
async function tapObject(page, name) {
  let previous = null;
  let same = 0;
  const o = await until(name + " shown", async () => {
    const a = await query(page, "object " + name);
    const here = a.active && a.screen ? a.screen.join() : null;
    same = here !== null && here === previous ? same + 1 : 0;
    previous = here;
    return same >= 4 ? a : null;
  });
  const [x, y] = await pagePoint(page, o.screen);
  // A finger rests on the glass for a few frames.
  await page.touchscreen.touchStart(x, y);
  await new Promise((r) => setTimeout(r, 80));
  await page.touchscreen.touchEnd();
}

// Waits until `seconds` of the game's own time have passed.
async function gameWait(page, seconds) {
  const from = (await query(page, "state")).time;
  await until(`${seconds} s of game time`, async () => (await query(page, "state")).time >= from + seconds);
}

// A finger's swipe across the game's screen, from and to game pixels.
async function swipe(page, from, to, steps = 6) {
  const [x1, y1] = await pagePoint(page, from);
  const [x2, y2] = await pagePoint(page, to);
  await page.touchscreen.touchStart(x1, y1);
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(x1 + ((x2 - x1) * i) / steps, y1 + ((y2 - y1) * i) / steps);
  }
  await page.touchscreen.touchEnd();
}

// One served site and one browser for the tests of a file: set up before
// its first test and closed after its last.
function sharedBrowser() {
  const { before, after } = require("node:test");
  const shared = {};
  before(async () => {
    shared.site = await serve(siteFolder());
    shared.chromium = await launch();
    shared.browser = shared.chromium.browser;
    shared.url = shared.site.url;
  });
  after(async () => {
    await shared.chromium.close();
    shared.site.server.close();
  });
  return shared;
}

module.exports = {
  sharedBrowser, serve, launch, siteFolder, kPhone, open, query, until, pagePoint, tapObject, swipe, gameWait };
