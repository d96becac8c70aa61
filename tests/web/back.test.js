// The phone's back gesture (the browser's Back) is the game's Back key.
"use strict";

const assert = require("node:assert");
const { test } = require("node:test");
const { sharedBrowser, open, query, until, swipe } = require("./harness");

const shared = sharedBrowser();

test("the back gesture pauses play and never leaves the game", async () => {
  const { page } = await open(shared.browser, shared.url + "?inspect&prefs=memory&seed=8&theme=0");
  const address = page.url();
  await until("the board", async () => {
    try {
      return await query(page, "board");
    } catch (e) {
      return null;
    }
  });
  await swipe(page, [270, 640], [270, 420]);
  await until("the game starting", async () => (await query(page, "board")).poceoIgru);
  await page.goBack();
  const paused = await until("the pause dialog", async () => {
    const s = await query(page, "screens");
    return s.activeDialogs.includes("PauzaDijalog") ? s : null;
  });
  assert.deepStrictEqual(paused.activeDialogs, ["PauzaDijalog"]);
  assert.strictEqual(page.url(), address);
  // Back again closes the dialog: play resumes, still on the game's page.
  await page.goBack();
  await until("the dialog closed", async () => (await query(page, "screens")).activeDialogs.length === 0);
  assert.strictEqual(page.url(), address);
  assert.strictEqual(await page.evaluate(() => document.body.dataset.state), "running");
});
