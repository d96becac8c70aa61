// The page around the game's module (mazewinder.js and .wasm): it loads the
// language tables, starts the game with the address's parameters, paints the
// module's draw calls into the canvas "game", and hands it the page's input,
// clock, sound and background changes. Opened with ?automation, no frame runs
// by itself and window.mazewinder.run(line) runs one script line.
"use strict";

(function () {
  const params = new URLSearchParams(location.search);
  const automation = params.has("automation");
  const canvas = document.getElementById("game");
  const ctx = canvas.getContext("2d", { alpha: false });
  const statusLine = document.getElementById("status");

  // A clear line for the player instead of a blank page.
  function showLine(text, lasting) {
    statusLine.textContent = text;
    statusLine.hidden = false;
    statusLine.dataset.kind = lasting ? "error" : "notice";
    document.body.dataset.trouble = lasting ? "error" : "notice";
  }

  function failed(why) {
    showLine("The game could not start: " + why + ". Reload the page to try again.", true);
    document.body.dataset.state = "failed";
  }

  window.addEventListener("error", (e) => {
    if (document.body.dataset.state !== "running") failed(e.message || "an error in the page");
  });
  window.addEventListener("unhandledrejection", (e) => {
    if (document.body.dataset.state !== "running") failed(String(e.reason || "an error"));
  });

  // ---- Painting: what the module draws, in device pixels of the canvas ----

  const pictures = new Map();
  const fontRatio = new Map();

  // Font families by role (0 regular, 1 bold, 2 Thai, 3 digits, 4 Thai bold) and by the
  // language's CJK variant: the browser falls back along each list itself.
  function cjkFamily(lang) {
    const l = (lang || "").toLowerCase().replace("_", "-");
    if (l.startsWith("ja")) return '"Noto Sans CJK JP", "Noto Sans JP"';
    if (l.startsWith("ko")) return '"Noto Sans CJK KR", "Noto Sans KR"';
    if (/^zh-(tw|hk|mo|hant)/.test(l)) return '"Noto Sans CJK TC", "Noto Sans TC"';
    return '"Noto Sans CJK SC", "Noto Sans SC"';
  }
  function fontFamily(role, lang) {
    const cjk = cjkFamily(lang);
    const arabic = '"Noto Sans Arabic"';
    const thai = '"Noto Sans Thai", "Loma"';
    if (role === 2 || role === 4) return `${thai}, "Noto Sans", ${cjk}, ${arabic}, "DejaVu Sans", sans-serif`;
    if (role === 3) return `"DejaVu Sans", "Noto Sans", ${thai}, ${cjk}, ${arabic}, sans-serif`;
    return `"Noto Sans", ${thai}, ${cjk}, ${arabic}, "DejaVu Sans", sans-serif`;
  }
  function fontWeight(role) {
    return role === 1 || role === 3 || role === 4 ? "bold" : "normal";
  }
  // Line pitch per pixel of font size, measured once per role: the size of a
  // text follows from its line height as on the desktop.
  function lineRatio(role, lang) {
    const key = role + "|" + cjkFamily(lang);
    let r = fontRatio.get(key);
    if (r === undefined) {
      ctx.font = `${fontWeight(role)} 100px ${fontFamily(role, lang)}`;
      const m = ctx.measureText("Hg");
      const h = (m.fontBoundingBoxAscent || 0) + (m.fontBoundingBoxDescent || 0);
      r = h > 0 ? h / 100 : 1.36;
      fontRatio.set(key, r);
    }
    return r;
  }

  function fontOf(role, lang, points) {
    return `${fontWeight(role)} ${points}px ${fontFamily(role, lang)}`;
  }

  const mw = {
    paintBegin(left, top, width, height, r, g, b) {
      ctx.save();
      ctx.beginPath();
      ctx.rect(left, top, width, height);
      ctx.clip();
      ctx.globalAlpha = 1;
      ctx.fillStyle = `rgb(${r},${g},${b})`;
      ctx.fillRect(left, top, width, height);
    },
    paintEnd() {
      ctx.restore();
      // When the first picture was on the canvas, on the page's clock.
      if (mw.painted === 0) mw.firstPicture = performance.now();
      // Pages under test keep a copy of the first few.
      if (params.has("inspect") && mw.painted < 3) {
        const shot = document.createElement("canvas");
        shot.width = canvas.width;
        shot.height = canvas.height;
        shot.getContext("2d").drawImage(canvas, 0, 0);
        mw.shots.push(shot);
      }
      mw.painted++;
    },
    pictureAdd(id, rgba, width, height) {
      const c = document.createElement("canvas");
      c.width = width;
      c.height = height;
      c.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
      pictures.set(id, c);
    },
    pictureDrop(id) {
      pictures.delete(id);
    },
    drawPicture(id, left, top, width, height, alpha) {
      const img = pictures.get(id);
      if (!img) return;
      ctx.globalAlpha = alpha;
      if (width >= 0 && height >= 0) {
        ctx.drawImage(img, left, top, width, height);
        return;
      }
      // A negative size mirrors the picture on that axis.
      ctx.save();
      ctx.translate(left + width / 2, top + height / 2);
      ctx.scale(Math.sign(width) || 1, Math.sign(height) || 1);
      ctx.drawImage(img, -Math.abs(width) / 2, -Math.abs(height) / 2, Math.abs(width), Math.abs(height));
      ctx.restore();
    },
    // Lines the game laid out, at their size, one line pitch apart, the
    // block centred on its anchor.
    drawText(text, role, align, lang, points, x, y, line, box, r, g, b, alpha) {
      const lines = text.split("\n");
      ctx.globalAlpha = alpha;
      ctx.fillStyle = `rgb(${r},${g},${b})`;
      ctx.font = fontOf(role, lang, points);
      // Pages under test note every font drawn with.
      if (mw.fonts) mw.fonts.add(fontOf(role, lang, points));
      ctx.textBaseline = "middle";
      ctx.textAlign = align === 0 ? "left" : align === 2 ? "right" : "center";
      if ("lang" in ctx) ctx.lang = lang || "";
      const n = lines.length;
      for (let i = 0; i < n; ++i) {
        ctx.fillText(lines[i], x, y - (n * line) / 2 + (i + 0.5) * line);
        // Pages under test note every line drawn wider than its box.
        if (mw.overflows && box > 0 && ctx.measureText(lines[i]).width > box + 0.5) {
          mw.overflows.push({ text: lines[i], box, width: ctx.measureText(lines[i]).width });
        }
      }
    },
    // The width of a line drawn at `points`, in whole device pixels.
    measureText(text, role, lang, points) {
      ctx.font = fontOf(role, lang, points);
      return Math.ceil(ctx.measureText(text).width);
    },
    lineRatio,
    painted: 0,
    shots: [],
    opened: [],
    notice(text) {
      showLine(text, false);
    },
  };

  // ---- Sound: the module's mixer pulled by a Web Audio context ----

  const sound = { context: null, node: null, buffer: 0, frames: 0 };
  // Browsers start sound only after a touch or a key.
  function startSound() {
    if (sound.context || automation) return;
    const AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return;
    try {
      sound.context = new AC();
    } catch (e) {
      return;
    }
    const ac = sound.context;
    // 2048 frames a pull: about 46 ms at 44.1 kHz, no gap on a busy phone.
    sound.frames = 2048;
    sound.buffer = Module._malloc(sound.frames * 4);
    sound.node = ac.createScriptProcessor(sound.frames, 0, 2);
    sound.node.onaudioprocess = (e) => {
      const out = e.outputBuffer;
      const n = out.length;
      Module._mw_audio_mix(sound.buffer, n);
      const pcm = Module.HEAP16.subarray(sound.buffer >> 1, (sound.buffer >> 1) + n * 2);
      const left = out.getChannelData(0);
      const right = out.getChannelData(1);
      let peak = 0;
      for (let i = 0; i < n; ++i) {
        const l = pcm[2 * i];
        const r = pcm[2 * i + 1];
        left[i] = l / 32768;
        right[i] = r / 32768;
        peak = Math.max(peak, l < 0 ? -l : l, r < 0 ? -r : r);
      }
      // The loudest sample of the last pull, for a look at the level.
      mw.soundPeak = peak;
      mw.soundPulls = (mw.soundPulls || 0) + 1;
    };
    sound.node.connect(ac.destination);
    Module._mw_start_sound(ac.sampleRate);
    mw.soundRate = ac.sampleRate;
  }

  // ---- Strings across the module's boundary ----

  function withText(text, fn) {
    const p = Module.allocateUTF8(text);
    try {
      return fn(p);
    } finally {
      Module._free(p);
    }
  }
  function takeText(p) {
    const s = Module.UTF8ToString(p);
    Module._free(p);
    return s;
  }

  // ---- Layout: the game's screen letterboxed in the page, crisp on dense screens ----

  let screenW = 540;
  let screenH = 960;
  function layout() {
    // Clear of notches and rounded corners where the phone layer is there.
    const area = window.mwPhone ? window.mwPhone.area() : { width: window.innerWidth, height: window.innerHeight };
    const vw = area.width;
    const vh = area.height;
    const fit = Math.min(vw / screenW, vh / screenH);
    const cssW = Math.max(1, Math.floor(screenW * fit));
    const cssH = Math.max(1, Math.floor(screenH * fit));
    canvas.style.width = cssW + "px";
    canvas.style.height = cssH + "px";
    const dpr = window.devicePixelRatio || 1;
    const backW = Math.max(1, Math.round(cssW * dpr));
    const backH = Math.max(1, Math.round(cssH * dpr));
    if (canvas.width !== backW || canvas.height !== backH) {
      canvas.width = backW;
      canvas.height = backH;
    }
    Module._mw_viewport(backW / screenW);
  }

  // A point of the page to game pixels from the screen's top left.
  function gamePoint(e) {
    const r = canvas.getBoundingClientRect();
    return [((e.clientX - r.left) * screenW) / r.width, ((e.clientY - r.top) * screenH) / r.height];
  }

  // ---- The frame loop ----

  let frameAsked = false;
  let sleepTimer = 0;
  let ended = false;
  function frame() {
    frameAsked = false;
    const wait = Module._mw_frame();
    if (Module._mw_ended()) {
      ended = true;
      showLine("The game has ended. Reload the page to play again.", false);
      return;
    }
    // Paused (hidden): the next event or the return wakes the page.
    if (wait < 0) return;
    if (wait <= 1.5 / 60) {
      askFrame();
    } else {
      sleepTimer = setTimeout(() => {
        sleepTimer = 0;
        askFrame();
      }, wait * 1000);
    }
  }
  function askFrame() {
    if (frameAsked || ended) return;
    if (sleepTimer) {
      clearTimeout(sleepTimer);
      sleepTimer = 0;
    }
    frameAsked = true;
    requestAnimationFrame(frame);
  }

  // ---- Input ----

  const kKeys = { Escape: 0, ArrowRight: 1, ArrowLeft: 2, ArrowUp: 3, ArrowDown: 4, z: 5, Z: 5, x: 6, X: 6, Enter: 7, " ": 7 };
  const kBack = 0;
  function listen() {
    let primary = null;
    canvas.addEventListener("pointerdown", (e) => {
      startSound();
      const [x, y] = gamePoint(e);
      if (primary === null) {
        primary = e.pointerId;
        canvas.setPointerCapture(e.pointerId);
        Module._mw_pointer(1, x, y);
      } else {
        Module._mw_extra_touch(e.pointerId, x, y);
      }
      e.preventDefault();
      askFrame();
    });
    canvas.addEventListener("pointermove", (e) => {
      if (e.pointerId !== primary && !(primary === null && e.pointerType === "mouse")) return;
      const [x, y] = gamePoint(e);
      Module._mw_pointer(2, x, y);
      askFrame();
    });
    const up = (e) => {
      if (e.pointerId !== primary) return;
      primary = null;
      const [x, y] = gamePoint(e);
      Module._mw_pointer(0, x, y);
      askFrame();
    };
    canvas.addEventListener("pointerup", up);
    canvas.addEventListener("pointercancel", up);
    window.addEventListener("keydown", (e) => {
      startSound();
      const key = kKeys[e.key];
      if (key === undefined || e.altKey || e.ctrlKey || e.metaKey) return;
      e.preventDefault();
      if (!e.repeat) Module._mw_key(key, 1);
      askFrame();
    });
    window.addEventListener("keyup", (e) => {
      const key = kKeys[e.key];
      if (key === undefined) return;
      Module._mw_key(key, 0);
      askFrame();
    });
    // The phone's back gesture and the browser's Back button come back to
    // the page as a step back in its history: the game gets its Back key and
    // the step is taken again, so that Back never leaves the game.
    history.replaceState({ mazewinder: "base" }, "");
    history.pushState({ mazewinder: "game" }, "");
    window.addEventListener("popstate", () => {
      if (ended) return;
      Module._mw_key(kBack, 1);
      Module._mw_key(kBack, 0);
      history.pushState({ mazewinder: "game" }, "");
      askFrame();
    });
    // The phone layer tells when the page goes away (hidden, frozen, under
    // the share sheet) and comes back.
    const away = (gone) => {
      Module._mw_background(gone ? 1 : 0);
      if (sound.context) {
        if (gone) sound.context.suspend();
        else sound.context.resume();
      }
      askFrame();
    };
    if (window.mwPhone) window.mwPhone.onAway(away);
    else document.addEventListener("visibilitychange", () => away(document.hidden));
    window.addEventListener("resize", () => {
      layout();
      askFrame();
    });
  }

  // ---- Start ----

  function start() {
    const language = (navigator.language || "").replace("-", "_");
    const args = ["seed", "theme", "board", "screen", "prefs"].map((k) => params.get(k) || "");
    const pointers = [];
    for (const a of args.concat([language])) pointers.push(Module.allocateUTF8(a));
    const why = takeText(
      Module._mw_start(pointers[0], pointers[1], pointers[2], pointers[3], pointers[4], automation ? 1 : 0, pointers[5]),
    );
    for (const p of pointers) Module._free(p);
    if (why !== "") {
      failed(why);
      return;
    }
    screenW = Module._mw_screen_width();
    screenH = Module._mw_screen_height();
    layout();
    document.body.dataset.state = "running";
    if (automation || params.has("inspect")) {
      mw.overflows = [];
      mw.fonts = new Set();
    }
    if (automation) {
      window.mazewinder = {
        run(line) {
          const answer = withText(String(line), (p) => takeText(Module._mw_run(p)));
          if (answer[0] === "1") throw new Error(answer.slice(1));
          return answer.slice(1);
        },
        // What the page did that a script cannot ask the game for.
        page: mw,
        screenWidth: screenW,
        screenHeight: screenH,
      };
      window.addEventListener("resize", layout);
      return;
    }
    // A live page opened with ?inspect answers the automation's queries,
    // for tests that play it with real touches.
    if (params.has("inspect")) {
      window.mazewinder = {
        print(what) {
          const answer = withText("print " + String(what), (p) => takeText(Module._mw_print(p)));
          if (answer[0] === "1") throw new Error(answer.slice(1));
          return JSON.parse(answer.slice(1));
        },
        page: mw,
        screenWidth: screenW,
        screenHeight: screenH,
      };
    }
    listen();
    askFrame();
    prepareSound();
  }

  // The sounds are made in the page's idle moments, so that neither the first
  // touch nor the first music stops the game to make them.
  function prepareSound() {
    const idle = window.requestIdleCallback || ((work) => setTimeout(() => work({ timeRemaining: () => 8 }), 30));
    const work = (deadline) => {
      if (Module._mw_prepare_sound(Math.max(1, deadline.timeRemaining() - 2))) idle(work);
      else mw.soundPrepared = true;
    };
    idle(work);
  }

  // The language tables (data/tables.bin, fetched by the page's head: a line
  // of [name, length] pairs, then the tables' bytes) into the module's file
  // before it starts.
  async function loadData() {
    const bytes = new Uint8Array(await window.mwEarly.tables);
    const damaged = new Error("data/tables.bin is damaged");
    const end = bytes.indexOf(10);
    if (end < 0) throw damaged;
    let list;
    try {
      list = JSON.parse(new TextDecoder().decode(bytes.subarray(0, end)));
    } catch (e) {
      throw damaged;
    }
    if (!Array.isArray(list)) throw damaged;
    const files = [];
    let at = end + 1;
    for (const entry of list) {
      const [name, length] = Array.isArray(entry) ? entry : [];
      // Plain file names only: nothing in the file may write elsewhere.
      const plain = typeof name === "string" && /^[A-Za-z0-9_-]+\.xml$/.test(name);
      if (!plain || !Number.isInteger(length) || length < 0 || at + length > bytes.length) throw damaged;
      files.push([name, bytes.subarray(at, at + length)]);
      at += length;
    }
    return files;
  }

  const data = loadData();
  window.Module = {
    mw,
    locateFile: (path) => path,
    print: (text) => console.log(text),
    printErr: (text) => console.log(text),
    onAbort: (what) => failed("the game stopped (" + what + ")"),
    preRun: [
      () => {
        Module.addRunDependency("data");
        data.then(
          (files) => {
            // The game reads them from here by their paths under its data folder.
            mw.dataFiles = new Map(files.map(([name, bytes]) => ["Lokalizacija/" + name, bytes]));
            Module.removeRunDependency("data");
          },
          (e) => failed("its files could not be loaded (" + e.message + ")"),
        );
      },
    ],
    // The module that the page's head began to compile.
    instantiateWasm: (imports, receive) => {
      window.mwEarly.wasm
        .then((module) => WebAssembly.instantiate(module, imports))
        .then(
          (instance) => receive(instance),
          (e) => failed("mazewinder.wasm could not be loaded (" + e.message + ")"),
        );
      return {};
    },
    onRuntimeInitialized: () => {
      try {
        start();
      } catch (e) {
        failed(String(e && e.message ? e.message : e));
      }
    },
  };
  data.catch((e) => failed("its files could not be loaded (" + e.message + ")"));

  const script = document.createElement("script");
  script.src = "mazewinder.js";
  script.async = true;
  script.onerror = () => failed("mazewinder.js could not be loaded");
  document.body.appendChild(script);
})();
