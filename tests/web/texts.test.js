// Every text of the first screens fits its box in each of the 27 languages,
// laid out with the widths of the fonts this browser draws with.
"use strict";

const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const { test } = require("node:test");
const { sharedBrowser, siteFolder, open } = require("./harness");

const shared = sharedBrowser();

// The tables' names, from the first line of the site's one file of tables.
const bundle = fs.readFileSync(path.join(siteFolder(), "data", "tables.bin"));
const languages = JSON.parse(bundle.subarray(0, bundle.indexOf(10)).toString("utf8")).map(([f]) =>
  f.replace(/\.xml$/, ""),
);

test("the loader and the start screen fit their texts in every language", async () => {
  assert.strictEqual(languages.length, 27);
  for (const language of languages) {
    const { page } = await open(shared.browser, shared.url + "?automation&prefs=memory&seed=1");
    const texts = await page.evaluate((l) => {
      const run = window.mazewinder.run;
      run(`pref set jezik string "${l}"`);
      run("frames 300");
      run("click ContinueDugme");
      run("wait 1");
      return JSON.parse(run("print texts"));
    }, language);
    assert.ok(texts.texts.length > 0, language);
    // The page notes each line it draws wider than its box.
    const overflowing = await page.evaluate(() => window.mazewinder.page.overflows);
    assert.deepStrictEqual(overflowing, [], language);
    await page.close();
  }
});

test("bold texts in Thai are drawn bold in the Thai face", async () => {
  const { page } = await open(shared.browser, shared.url + "?automation&prefs=memory&seed=1");
  const fonts = await page.evaluate(() => {
    const run = window.mazewinder.run;
    run('pref set jezik string "Tajlandski"');
    run("frames 300");
    run("click ContinueDugme");
    run("wait 1");
    return [...window.mazewinder.page.fonts];
  });
  assert.ok(
    fonts.some((f) => /^bold \d+px "Noto Sans Thai"/.test(f)),
    "no bold Thai font among " + JSON.stringify(fonts),
  );
  assert.ok(fonts.some((f) => /^normal \d+px "Noto Sans Thai"/.test(f)), JSON.stringify(fonts));
  await page.close();
});
