// A page that cannot start shows the player a clear line, never a blank page.
"use strict";

const assert = require("node:assert");
const { test } = require("node:test");
const { serve, launch, siteFolder, open } = require("./harness");

async function lineWhenMissing(file) {
  const site = await serve(siteFolder(), (p) => p === file);
  const chromium = await launch();
  try {
    const { page } = await open(chromium.browser, site.url);
    return await page.evaluate(() => ({
      state: document.body.dataset.state,
      line: document.getElementById("status").hidden ? "" : document.getElementById("status").textContent,
    }));
  } finally {
    await chromium.close();
    site.server.close();
  }
}

for (const file of ["/mazewinder.wasm", "/mazewinder.js", "/data/Lokalizacija/Engleski.xml"]) {
  test(`a failed load of ${file} is told to the player`, async () => {
    const shown = await lineWhenMissing(file);
    assert.strictEqual(shown.state, "failed");
    assert.match(shown.line, /^The game could not start: .+\. Reload the page to try again\.$/);
  });
}

test("an address parameter the game refuses is told to the player", async () => {
  const site = await serve(siteFolder());
  const chromium = await launch();
  try {
    const { page } = await open(chromium.browser, site.url + "?board=3x3");
    const line = await page.evaluate(() => document.getElementById("status").textContent);
    assert.match(line, /board: board size must be from 10x5 to 64x64/);
  } finally {
    await chromium.close();
    site.server.close();
  }
});
