// A page that cannot start shows the player a clear line, never a blank page.
"use strict";

const assert = require("node:assert");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { test } = require("node:test");
const { serve, launch, siteFolder, open } = require("./harness");

async function lineWhenMissing(file, root = siteFolder()) {
  const site = await serve(root, (p) => p === file);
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

for (const file of ["/mazewinder.wasm", "/mazewinder.js", "/data/tables.bin"]) {
  test(`a failed load of ${file} is told to the player`, async () => {
    const shown = await lineWhenMissing(file);
    assert.strictEqual(shown.state, "failed");
    assert.match(shown.line, /^The game could not start: .+\. Reload the page to try again\.$/);
  });
}

// The site with its file of tables replaced by `body`.
function siteWithTables(body) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), "mazewinder-site-"));
  fs.cpSync(siteFolder(), root, { recursive: true });
  fs.writeFileSync(path.join(root, "data", "tables.bin"), body);
  return root;
}

test("a damaged file of tables is told to the player", async () => {
  const table = fs.readFileSync(path.join(__dirname, "..", "..", "data", "Lokalizacija", "Engleski.xml"));
  const cases = {
    "no index line": Buffer.from("<tabela></tabela>"),
    "an index that is not JSON": Buffer.from("[[Engleski.xml, 3]]\nabc"),
    "longer than the file": Buffer.concat([Buffer.from(JSON.stringify([["Engleski.xml", table.length + 1]]) + "\n"), table]),
    "a name outside the folder": Buffer.concat([Buffer.from(JSON.stringify([["../Engleski.xml", table.length]]) + "\n"), table]),
    "a negative length": Buffer.from(JSON.stringify([["Engleski.xml", -1]]) + "\n"),
  };
  for (const [what, body] of Object.entries(cases)) {
    const root = siteWithTables(body);
    try {
      const shown = await lineWhenMissing("", root);
      assert.strictEqual(shown.state, "failed", what);
      assert.match(shown.line, /^The game could not start: its files could not be loaded \(data\/tables\.bin is damaged\)\. Reload/, what);
    } finally {
      fs.rmSync(root, { recursive: true, force: true });
    }
  }
});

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
