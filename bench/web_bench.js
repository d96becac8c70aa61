// Figures of the browser build in Debian's Chromium, headless, on a phone's
// screen: the first picture after navigation (unthrottled and with the CPU
// slowed 4 times, as a mid-range phone), the main-thread time of a frame of
// play, the frames a still screen costs, what a first visit downloads, and
// the heaps over a stretch of play. It measures only; nothing is asserted.
//
// Usage: node bench/web_bench.js [--minutes N]   (after make web; N = 1 by default;
// MW_BENCH_SAMPLES=1 prints every visit's first picture)
"use strict";

const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const { serve, launch, siteFolder, open, query, until, swipe } = require("../tests/web/harness");

const minutes = Number((process.argv.indexOf("--minutes") > 0 && process.argv[process.argv.indexOf("--minutes") + 1]) || 1);

function percentile(values, p) {
  const v = [...values].sort((a, b) => a - b);
  return v.length ? v[Math.min(v.length - 1, Math.floor((p / 100) * v.length))] : NaN;
}

// What a first visit downloads before the game starts, compressed as a host would send
// it (fonts are the system's; the service worker fetches the rest of the site later).
function downloadSize(site) {
  const files = ["index.html", "phone.css", "phone.js", "page.js", "mazewinder.js", "mazewinder.wasm", "data/tables.bin"];
  let raw = 0;
  let gz = 0;
  for (const f of files) {
    const body = fs.readFileSync(path.join(site, f));
    raw += body.length;
    gz += zlib.gzipSync(body, { level: 9 }).length;
  }
  return { raw, gz };
}

// Median of nine fresh visits: the machine's load moves single ones by a fifth.
async function firstPicture(browser, url, slowdown) {
  const samples = [];
  for (let i = 0; i < 9; ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
    await page.goto(url + "?prefs=memory&seed=1");
    await page.waitForFunction(() => window.Module && Module.mw && Module.mw.firstPicture > 0, { timeout: 60000 });
    samples.push(await page.evaluate(() => Module.mw.firstPicture));
    await context.close();
  }
  if (process.env.MW_BENCH_SAMPLES) console.log(`  ${slowdown}x: ${samples.map((v) => v.toFixed(0)).join(" ")}`);
  return percentile(samples, 50);
}

// Wraps the page's frame call to time each one on the main thread.
function timeFrames(page) {
  return page.evaluate(() => {
    window.benchFrames = [];
    const step = Module._mw_frame;
    Module._mw_frame = () => {
      const t = performance.now();
      const r = step();
      window.benchFrames.push(performance.now() - t);
      return r;
    };
  });
}

async function play(browser, url, slowdown, seconds) {
  const { page } = await open(browser, url + "?inspect&prefs=memory&seed=9&theme=0&board=20x20");
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  await until("the board", async () => query(page, "board").catch(() => null));
  await timeFrames(page);
  const heap0 = await page.evaluate(() => ({ wasm: Module.HEAP8.length, js: performance.memory ? performance.memory.usedJSHeapSize : 0 }));
  const turns = [[[270, 640], [270, 420]], [[400, 500], [160, 500]], [[270, 420], [270, 640]], [[160, 500], [400, 500]]];
  const end = Date.now() + seconds * 1000;
  let games = 0;
  for (let i = 0; Date.now() < end; ++i) {
    const [from, to] = turns[i % turns.length];
    await swipe(page, from, to);
    await new Promise((r) => setTimeout(r, 400));
    const b = await query(page, "board").catch(() => null);
    if (b && b.krajIgre) {
      // A new game of the same theme, as Restart gives it.
      await page.reload();
      await until("the board", async () => query(page, "board").catch(() => null));
      await timeFrames(page);
      ++games;
    }
  }
  const frames = await page.evaluate(() => window.benchFrames);
  const heap1 = await page.evaluate(() => ({ wasm: Module.HEAP8.length, js: performance.memory ? performance.memory.usedJSHeapSize : 0 }));
  await page.close();
  return { p95: percentile(frames, 95), median: percentile(frames, 50), frames: frames.length, games, heap0, heap1 };
}

async function stillFrames(browser, url) {
  const { page } = await open(browser, url + "?inspect&prefs=memory&seed=3");
  await until("the Continue button", async () => (await query(page, "object ContinueDugme")).active);
  // The loader's button waits: let its animation settle, then count.
  await new Promise((r) => setTimeout(r, 1500));
  await timeFrames(page);
  await new Promise((r) => setTimeout(r, 3000));
  const n = await page.evaluate(() => window.benchFrames.length);
  await page.close();
  return n;
}

(async () => {
  const site = siteFolder();
  const server = await serve(site);
  const chromium = await launch();
  try {
    const size = downloadSize(site);
    console.log(`first visit downloads ${(size.gz / 1048576).toFixed(2)} MB compressed (${(size.raw / 1048576).toFixed(2)} MB raw), fonts aside`);
    console.log(`first picture of the loader: ${(await firstPicture(chromium.browser, server.url, 1)).toFixed(0)} ms unthrottled, ` +
      `${(await firstPicture(chromium.browser, server.url, 4)).toFixed(0)} ms with the CPU slowed 4x (medians of 9)`);
    const p = await play(chromium.browser, server.url, 4, minutes * 60);
    console.log(`a frame of play, CPU slowed 4x: ${p.p95.toFixed(2)} ms at the 95th percentile, ${p.median.toFixed(2)} ms median (${p.frames} frames, ${p.games} games over)`);
    console.log(`heaps over ${minutes} min of play: wasm ${p.heap0.wasm} -> ${p.heap1.wasm} bytes, page ${p.heap0.js} -> ${p.heap1.js} bytes`);
    console.log(`a still screen: ${await stillFrames(chromium.browser, server.url)} frames in 3 s`);
  } finally {
    await chromium.close();
    server.server.close();
  }
})();
