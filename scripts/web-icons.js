// Writes the web app manifest's icons as PNG files: the icon module
// (tools/icon/web_icons.cpp, built for node) draws their pixels, node's zlib
// packs them.
// Usage: node web-icons.js MODULE.js OUT_DIR
"use strict";

const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

// The files and what they show: the icon at the sizes launchers ask for, and
// the maskable one that a launcher cuts its own shape out of.
const kIcons = [
  { file: "icon-192.png", side: 192, maskable: 0 },
  { file: "icon-512.png", side: 512, maskable: 0 },
  { file: "maskable-192.png", side: 192, maskable: 1 },
  { file: "maskable-512.png", side: 512, maskable: 1 },
];

const kCrcTable = (() => {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c >>> 0;
  }
  return t;
})();

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = kCrcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, "ascii");
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
}

// An RGBA picture, `side` pixels square, top row first, as a PNG file.
function png(rgba, side) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(side, 0);
  header.writeUInt32BE(side, 4);
  header[8] = 8; // bits per channel
  header[9] = 6; // RGBA
  const rows = Buffer.alloc(side * (side * 4 + 1));
  for (let y = 0; y < side; ++y) {
    rows[y * (side * 4 + 1)] = 0; // no filter
    rgba.copy(rows, y * (side * 4 + 1) + 1, y * side * 4, (y + 1) * side * 4);
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", zlib.deflateSync(rows, { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

async function main() {
  const [modulePath, out] = process.argv.slice(2);
  if (!modulePath || !out) {
    console.error("usage: node web-icons.js MODULE.js OUT_DIR");
    process.exit(2);
  }
  const Module = require(path.resolve(modulePath));
  const m = await Module();
  fs.mkdirSync(out, { recursive: true });
  for (const icon of kIcons) {
    const p = m._mw_icon_rgba(icon.side, icon.maskable);
    if (!p) throw new Error("the icon module drew no " + icon.file);
    const rgba = Buffer.from(m.HEAPU8.subarray(p, p + icon.side * icon.side * 4));
    m._free(p);
    // Written whole or not at all: a new file renamed into place.
    const target = path.join(out, icon.file);
    fs.writeFileSync(target + ".new", png(rgba, icon.side));
    fs.renameSync(target + ".new", target);
  }
}

main().catch((e) => {
  console.error("web-icons: " + e.message);
  process.exit(1);
});
