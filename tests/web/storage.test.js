// The settings store on the browser's storage: what a player earns and buys
// survives a reload, and storage the browser refuses leaves the game playing.
"use strict";

const assert = require("node:assert");
const { test } = require("node:test");
const { sharedBrowser, open, query, until, tapObject, gameWait } = require("./harness");

const shared = sharedBrowser();

async function toStartScreen(page) {
  await tapObject(page, "ContinueDugme");
  await until("the start screen", async () => {
    const s = await query(page, "screens");
    return !s.loader && s.activeScreens.includes("0PocetniEkran");
  });
  // The screen takes touches once it has come in, as a player sees it.
  await gameWait(page, 0.9);
}

function stored(page) {
  return page.evaluate(() => JSON.parse(localStorage.getItem("mazewinder.prefs") || "{}"));
}

test("coins and a bought theme survive a reload of the page", async () => {
  const context = await shared.browser.createBrowserContext();
  // A returning player with 600 coins, as an earlier visit stored them.
  const { page, log } = await open(context, shared.url + "?inspect&seed=5", (p) =>
    p.evaluateOnNewDocument(() => {
      if (!sessionStorage.getItem("seeded")) {
        sessionStorage.setItem("seeded", "1");
        localStorage.setItem("mazewinder.prefs", JSON.stringify({ brojKoina: 600 }));
      }
    }),
  );
  assert.strictEqual(await page.evaluate(() => document.body.dataset.state), "running", log.join("\n"));
  await toStartScreen(page);
  assert.strictEqual((await query(page, "state")).brojKoina, 600);
  await tapObject(page, "Tema3Dugme");
  await until("the purchase asked", async () => (await query(page, "screens")).activeDialogs.includes("ConfirmDijalog"));
  // The dialog takes touches once it has come in.
  await gameWait(page, 0.9);
  await tapObject(page, "YesDugme");
  const record = await until("the purchase stored", async () => {
    const s = await stored(page);
    return s.KupljenaTema3 ? s : null;
  });
  // The purchase, its charge and the chosen theme were written together.
  assert.strictEqual(record.KupljenaTema3, "aa");
  assert.strictEqual(record.brojKoina, 0);
  assert.strictEqual(record.temaBroj, 2);

  await page.reload();
  await page.waitForFunction(() => document.body.dataset.state === "running");
  await toStartScreen(page);
  const state = await query(page, "state");
  assert.strictEqual(state.brojKoina, 0);
  assert.strictEqual(state.temaBroj, 2);
  const prefs = await query(page, "prefs");
  assert.strictEqual(prefs.prefs.KupljenaTema3.value, "aa");
  await context.close();
});

test("refused storage is told to the player and the game plays on in memory", async () => {
  const context = await shared.browser.createBrowserContext();
  const { page, log } = await open(context, shared.url + "?inspect&seed=6", (p) =>
    p.evaluateOnNewDocument(() => {
      const refuse = () => {
        throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
      };
      Storage.prototype.setItem = refuse;
    }),
  );
  assert.strictEqual(await page.evaluate(() => document.body.dataset.state), "running", log.join("\n"));
  await toStartScreen(page);
  const line = await page.evaluate(() => {
    const s = document.getElementById("status");
    return s.hidden ? "" : s.textContent;
  });
  assert.match(line, /does not keep the game's progress/);
  assert.ok(log.some((l) => l.includes("QuotaExceededError")), log.join("\n"));
  // The values live on in memory for this visit.
  const prefs = await query(page, "prefs");
  assert.ok(Object.keys(prefs.prefs).length > 0);
  await context.close();
});

test("a damaged record is set aside and the game starts with defaults", async () => {
  const context = await shared.browser.createBrowserContext();
  const { page } = await open(context, shared.url + "?inspect&seed=7", (p) =>
    p.evaluateOnNewDocument(() => {
      if (!sessionStorage.getItem("seeded")) {
        sessionStorage.setItem("seeded", "1");
        localStorage.setItem("mazewinder.prefs", '{"brojKoina": 5');
      }
    }),
  );
  await toStartScreen(page);
  assert.strictEqual((await query(page, "state")).brojKoina, 0);
  const aside = await page.evaluate(() => localStorage.getItem("mazewinder.prefs.damaged"));
  assert.strictEqual(aside, '{"brojKoina": 5');
  await context.close();
});
