// Writes the site's service worker (web/sw.js with its version and the list
// of every file of the site): the version is a digest of all the files, so a
// build that changes any of them is a new version.
// Usage: node stamp-offline.js TEMPLATE SITE_DIR
"use strict";

const crypto = require("crypto");
const fs = require("fs");
const path = require("path");

const kWorker = "sw.js";

// Every file under `dir`, as paths relative to it with forward slashes, sorted.
function files(dir, prefix = "") {
  const out = [];
  for (const e of fs.readdirSync(path.join(dir, prefix), { withFileTypes: true })) {
    const rel = prefix ? prefix + "/" + e.name : e.name;
    if (e.isDirectory()) out.push(...files(dir, rel));
    else if (e.isFile() && !e.name.endsWith(".new")) out.push(rel);
  }
  return out.sort();
}

function main() {
  const [template, site] = process.argv.slice(2);
  if (!template || !site) {
    console.error("usage: node stamp-offline.js TEMPLATE SITE_DIR");
    process.exit(2);
  }
  const list = files(site).filter((f) => f !== kWorker);
  const digest = crypto.createHash("sha256");
  digest.update(fs.readFileSync(template));
  for (const f of list) {
    digest.update(f + "\0");
    digest.update(fs.readFileSync(path.join(site, f)));
    digest.update("\0");
  }
  const version = digest.digest("hex").slice(0, 16);
  const text = fs
    .readFileSync(template, "utf8")
    .replace("@VERSION@", version)
    .replace("@FILES@", JSON.stringify(list));
  const target = path.join(site, kWorker);
  fs.writeFileSync(target + ".new", text);
  fs.renameSync(target + ".new", target);
  console.log(`stamp-offline: ${list.length} files, version ${version}`);
}

main();
