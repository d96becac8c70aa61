// Benchmarks of the page as a phone's application (never asserted by a
// test): the time to the loader's first picture at a first start and at a
// second one served by the service worker, in the same run, and the size
// of what the site keeps for offline starts.
// Usage: node bench/web_offline_bench.js (after make web)
"use strict";

const fs = require("fs");
const path = require("path");
const { serve, launch, siteFolder } = require("../tests/web/harness");

// A phone's network (a good 4G connection): both starts go through it, and
// only the first one needs it. MW_BENCH_NETWORK=none measures on the bare
// loopback instead.
const kNetwork = { offline: false, latency: 60, downloadThroughput: 1.5e6, uploadThroughput: 0.75e6 };

// Milliseconds from the navigation's start to the first picture the page
// painted into the game's canvas.
async function firstPicture(context, url) {
  const page = await context.newPage();
  if (process.env.MW_BENCH_NETWORK !== "none") {
    const cdp = await page.target().createCDPSession();
    await cdp.send("Network.emulateNetworkConditions", kNetwork);
  }
  await page.goto(url);
  await page.waitForFunction(() => window.Module && window.Module.mw && window.Module.mw.painted > 0, {
    polling: "raf",
    timeout: 60000,
  });
  const ms = await page.evaluate(() => performance.now());
  return { page, ms };
}

async function main() {
  const site = siteFolder();
  const worker = fs.readFileSync(path.join(site, "sw.js"), "utf8");
  const files = JSON.parse(worker.match(/const kFiles = (\[.*\]);/)[1]);
  const bytes = files.reduce((sum, f) => sum + fs.statSync(path.join(site, f)).size, 0);
  const served = await serve(site);
  const chromium = await launch();
  try {
    const context = await chromium.browser.createBrowserContext();
    const first = await firstPicture(context, served.url + "?prefs=memory");
    await first.page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await first.page.close();
    const second = await firstPicture(context, served.url + "?prefs=memory");
    await second.page.close();
    const network = process.env.MW_BENCH_NETWORK === "none" ? "loopback" : "4G: 60 ms, 12 Mbit/s";
    console.log(`network: ${network}`);
    console.log(`first start: loader's first picture after ${first.ms.toFixed(0)} ms`);
    console.log(`second start (service worker): ${second.ms.toFixed(0)} ms (target: under half the first)`);
    console.log(`kept for offline: ${files.length} files, ${(bytes / 1e6).toFixed(2)} MB (target: under 3 MB)`);
  } finally {
    await chromium.close();
    served.server.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
