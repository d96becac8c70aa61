// A worker that takes the module's compiling off the page's thread. It
// compiles mazewinder.wasm and hands the compiled module to the page; then,
// when the page asks, it runs the game's start once in an instance of its own
// (no canvas, no storage, no tables, no sound), so that the functions the
// page's start calls are already compiled when the page calls them: the
// browser compiles a module's functions at their first call and keeps the
// code with the module, for every instance of it. The page ends the worker
// once it has said how the start went.
//
// Messages to the page: { module } or { failed: why }, then
// { warmed: true } or { warmed: false, why }.
"use strict";

(function () {
  let asked = null;
  let compiled = null;

  function compile() {
    const fetched = () =>
      fetch("mazewinder.wasm").then((r) => {
        if (!r.ok) throw new Error("mazewinder.wasm: " + r.status);
        return r;
      });
    // A host that does not serve .wasm as application/wasm cannot stream it.
    const streamed = WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(fetched())
      : Promise.reject(new Error("no streaming compilation"));
    return streamed.catch(() =>
      fetched()
        .then((r) => r.arrayBuffer())
        .then((b) => WebAssembly.compile(b)),
    );
  }

  // The page's side of the module, with nothing to paint into: measures are
  // rough, which changes no function that runs.
  function pageStandIn() {
    const nothing = () => {};
    return {
      dataFiles: new Map(),
      paintBegin: nothing,
      paintEnd: nothing,
      pictureAdd: nothing,
      pictureDrop: nothing,
      drawPicture: nothing,
      drawText: nothing,
      measureText: (text, role, lang, points) => Math.ceil(text.length * points * 0.55),
      lineRatio: () => 1.36,
      notice: nothing,
    };
  }

  function warm(options, module) {
    // The module's log lines are the page's business: the instance here
    // would only repeat them.
    console.log = () => {};
    self.window = self;
    const done = (warmed, why) => postMessage(warmed ? { warmed } : { warmed, why: String(why) });
    self.Module = {
      mw: pageStandIn(),
      locateFile: (path) => path,
      print: () => {},
      printErr: () => {},
      onAbort: (what) => done(false, "the start stopped (" + what + ")"),
      instantiateWasm: (imports, receive) => {
        WebAssembly.instantiate(module, imports).then(receive, (e) => done(false, e && e.message));
        return {};
      },
      onRuntimeInitialized: () => {
        try {
          const M = self.Module;
          const given = options.parameters.concat(["memory", options.language]);
          const pointers = given.map((text) => M.allocateUTF8(text));
          const why = M.UTF8ToString(M._mw_start(...pointers.slice(0, 5), 0, pointers[5]));
          if (why !== "") throw new Error(why);
          // The first frame and its paint, at the game's own size.
          M._mw_viewport(1);
          done(true);
        } catch (e) {
          done(false, e && e.message ? e.message : e);
        }
      },
    };
    try {
      importScripts("mazewinder.js");
    } catch (e) {
      done(false, e && e.message ? e.message : e);
    }
  }

  onmessage = (e) => {
    if (!e.data || !e.data.warm) return;
    asked = e.data.warm;
    if (compiled) warm(asked, compiled);
  };

  compile().then(
    (module) => {
      postMessage({ module });
      compiled = module;
      if (asked) warm(asked, module);
    },
    (e) => postMessage({ failed: String(e && e.message ? e.message : e) }),
  );
})();
