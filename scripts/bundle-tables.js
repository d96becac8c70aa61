// Packs the language tables into one file that the page fetches at once:
// node bundle-tables.js OUT TABLE...
// OUT holds a first line, a JSON array of [file name, length in bytes] in
// the order given, and then the files' bytes one after another.
"use strict";

const fs = require("fs");
const path = require("path");

const [out, ...tables] = process.argv.slice(2);
if (!out || tables.length === 0) {
  console.error("usage: bundle-tables.js OUT TABLE...");
  process.exit(2);
}
const bodies = tables.map((t) => fs.readFileSync(t));
const index = tables.map((t, i) => [path.basename(t), bodies[i].length]);
const tmp = out + ".tmp";
fs.writeFileSync(tmp, Buffer.concat([Buffer.from(JSON.stringify(index) + "\n"), ...bodies]));
fs.renameSync(tmp, out);
