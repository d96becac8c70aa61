// Serves the browser build's folder on this machine: node serve-web.js SITE [PORT].
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".json": "application/json",
  ".png": "image/png",
  ".css": "text/css; charset=utf-8",
  ".webmanifest": "application/manifest+json",
  ".xml": "application/xml",
};

// A server of the files under `root`; `refuse(urlPath)` may make a file
// fail with a 404, as a broken host would (the tests use it).
function siteServer(root, refuse = () => false) {
  root = path.resolve(root);
  return http.createServer((req, res) => {
    let urlPath;
    try {
      urlPath = decodeURIComponent(new URL(req.url, "http://127.0.0.1").pathname);
    } catch (e) {
      res.writeHead(400).end("bad address");
      return;
    }
    const file = path.join(root, urlPath.endsWith("/") ? urlPath + "index.html" : urlPath);
    if ((file !== root && !file.startsWith(root + path.sep)) || refuse(urlPath)) {
      res.writeHead(404).end("not found");
      return;
    }
    fs.readFile(file, (err, body) => {
      if (err) {
        res.writeHead(404).end("not found");
        return;
      }
      res.writeHead(200, {
        "Content-Type": types[path.extname(file)] || "application/octet-stream",
        "Cache-Control": "no-cache",
      });
      res.end(body);
    });
  });
}

module.exports = { siteServer };

if (require.main === module) {
  const root = path.resolve(process.argv[2] || "build-web/site");
  const port = Number(process.argv[3] || 8080);
  if (!fs.existsSync(path.join(root, "index.html"))) {
    console.error(`serve-web: no index.html in ${root} (make web builds it)`);
    process.exit(1);
  }
  siteServer(root).listen(port, "127.0.0.1", () => {
    console.log(`Maze Winder in the browser: http://127.0.0.1:${port}/`);
  });
}
