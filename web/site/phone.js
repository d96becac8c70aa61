// The page as a phone's application, around the game's page (page.js): the
// service worker that keeps the site for offline starts, full screen at the
// first touch, the screen kept awake while a game is played, the safe area
// clear of notches, no scrolling, zooming or selecting under a finger, the
// browser's vibration and share sheet, and the page going away (hidden,
// frozen, kept in the back-forward cache, under the share sheet) and coming
// back as the application's pause and resume.
"use strict";

(function () {
  const params = new URLSearchParams(location.search);
  const automation = params.has("automation");
  const phone = {};
  window.mwPhone = phone;

  // ---- Offline: the service worker, and a new version at the next start ----

  // Registered once the page has loaded: on a first visit the worker fetches
  // the whole site for its cache, which must not hold up the game's own start.
  function register() {
    let switching = false;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      if (switching) location.reload();
    });
    navigator.serviceWorker.register("sw.js").then(
      (registration) => {
        // A version that came on an earlier visit takes over now, at the
        // start, and the page starts again from it.
        if (registration.waiting && navigator.serviceWorker.controller) {
          switching = true;
          registration.waiting.postMessage("take over");
        }
      },
      (e) => console.log("service worker: " + e.message),
    );
  }
  if ("serviceWorker" in navigator && !automation) {
    if (document.readyState === "complete") register();
    else window.addEventListener("load", register, { once: true });
  }

  // ---- Away and back ----

  const away = new Set();
  let isAway = false;
  let awayListener = null;
  function setAway(reason, on) {
    if (on) away.add(reason);
    else away.delete(reason);
    const now = away.size > 0;
    if (now === isAway) return;
    isAway = now;
    if (awayListener) awayListener(now);
    keepAwake();
  }
  // `listener(away)` hears each change from now on.
  phone.onAway = (listener) => {
    awayListener = listener;
    if (isAway) listener(true);
  };
  setAway("hidden", document.hidden);
  document.addEventListener("visibilitychange", () => setAway("hidden", document.hidden));
  // A frozen page runs nothing until it resumes, where it was.
  document.addEventListener("freeze", () => setAway("frozen", true));
  document.addEventListener("resume", () => setAway("frozen", false));
  window.addEventListener("pagehide", (e) => {
    if (e.persisted) setAway("stored", true);
  });
  window.addEventListener("pageshow", (e) => {
    if (e.persisted) setAway("stored", false);
  });

  // ---- The screen kept awake while a game is played ----

  let playing = false;
  let lock = null;
  let asking = false;
  function keepAwake() {
    const want = playing && !isAway;
    document.body.dataset.awake = want && lock ? "yes" : "no";
    if (want && !lock && !asking && navigator.wakeLock) {
      asking = true;
      navigator.wakeLock.request("screen").then(
        (l) => {
          asking = false;
          lock = l;
          // The browser lets it go itself when the page is hidden.
          l.addEventListener("release", () => {
            if (lock === l) lock = null;
            document.body.dataset.awake = "no";
          });
          keepAwake();
        },
        (e) => {
          asking = false;
          console.log("wake lock: " + e.message);
        },
      );
    } else if (!want && lock) {
      const l = lock;
      lock = null;
      l.release().catch(() => {});
    }
  }
  // The game tells whether a game is being played (not in menus, not paused).
  phone.playing = (on) => {
    playing = !!on;
    keepAwake();
  };

  // ---- Full screen at the first touch ----

  function firstTouch(e) {
    if (e.pointerType !== "touch") return;
    window.removeEventListener("pointerdown", firstTouch, true);
    const el = document.documentElement;
    if (automation || document.fullscreenElement || !el.requestFullscreen) return;
    if (matchMedia("(display-mode: fullscreen)").matches) return;
    el.requestFullscreen({ navigationUI: "hide" }).then(
      () => {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock("portrait").catch(() => {});
      },
      (err) => console.log("full screen: " + err.message),
    );
  }
  window.addEventListener("pointerdown", firstTouch, true);

  // ---- Nothing scrolls, zooms or selects under a finger ----

  const still = (e) => e.preventDefault();
  document.addEventListener("touchmove", still, { passive: false });
  for (const name of ["gesturestart", "contextmenu", "selectstart", "dblclick"]) {
    document.addEventListener(name, still);
  }

  // The part of the page clear of notches and rounded corners (the body's
  // padding is the safe area's insets), in CSS pixels.
  phone.area = () => {
    const s = getComputedStyle(document.body);
    const px = (v) => parseFloat(v) || 0;
    return {
      width: Math.max(1, window.innerWidth - px(s.paddingLeft) - px(s.paddingRight)),
      height: Math.max(1, window.innerHeight - px(s.paddingTop) - px(s.paddingBottom)),
    };
  };

  // ---- Vibration ----

  phone.vibrate = (milliseconds) => {
    if (typeof navigator.vibrate !== "function") return;
    try {
      navigator.vibrate(milliseconds);
    } catch (e) {
      console.log("vibration: " + e.message);
    }
  };

  // ---- The share sheet ----

  // Opens the browser's share sheet with a picture of the game's screen (the
  // file `pictureName`), `text` and the page's own address where it can share
  // files, with the address alone where it can share only links. Returns 2
  // or 1 for those, 0 when the browser cannot share (nothing happens then).
  phone.share = (pictureName, text) => {
    if (typeof navigator.share !== "function") return 0;
    const url = location.origin + location.pathname;
    const canvas = document.getElementById("game");
    const canShare = (data) => typeof navigator.canShare !== "function" || navigator.canShare(data);
    const withFiles =
      pictureName !== "" &&
      canvas &&
      typeof navigator.canShare === "function" &&
      navigator.canShare({ files: [new File([], pictureName, { type: "image/png" })] });
    let sharing;
    if (withFiles) {
      sharing = new Promise((resolve) => canvas.toBlob(resolve, "image/png")).then((blob) => {
        if (!blob) throw new Error("no picture of the game");
        return navigator.share({ files: [new File([blob], pictureName, { type: "image/png" })], text, url });
      });
    } else if (canShare({ url })) {
      sharing = navigator.share({ url });
    } else {
      return 0;
    }
    // The sheet covers the game as another application does: the game is
    // away until it closes, once the frame that opened it has ended.
    queueMicrotask(() => setAway("share", true));
    sharing
      .catch((e) => {
        if (!e || e.name !== "AbortError") console.log("share: " + (e && e.message));
      })
      .then(() => setAway("share", false));
    return withFiles ? 2 : 1;
  };
})();
