// The page around the game: fetches what the first screen needs, starts the WebAssembly
// game on the canvas, and gives it what a phone's system would: storage for settings,
// pictures fetched as scenes ask for them, links, the web pop-up, the back key and sound
// that follows the tab.
"use strict";

(function () {
  const canvas = document.getElementById("canvas");
  const progress = document.getElementById("progress");
  const progressFill = document.getElementById("progress-fill");
  const progressText = document.getElementById("progress-text");
  const popup = document.getElementById("popup");
  const popupFrame = document.getElementById("popup-frame");

  const dataDir = "/data";
  const fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // The music is fetched like a picture once the game asks for it, after the first screen.
  const firstFiles = { "fonts/DejaVuSans.ttf": fontPath, "assets/audio/touch.ogg": "/assets/audio/touch.ogg" };

  // Figures the browser test reads: when each scene's first frame, and its first frame with
  // every picture it shows, were presented (ms since navigation), and what was opened.
  const stats = { firstFrame: {}, completeFrame: {}, opened: [], scene: "", frames: 0, pending: [] };
  window.frStats = stats;

  let FSys = null;
  let index = new Set(); // every asset file the site holds
  const fetching = new Map();
  const failed = new Set();
  let saving = false, saveAgain = false;
  let firstScreenShown = false;

  function mkdirs(fs, path) {
    const parts = path.split("/").slice(1, -1);
    let dir = "";
    for (const p of parts) {
      dir += "/" + p;
      if (!fs.analyzePath(dir).exists) fs.mkdir(dir);
    }
  }

  function showProgress(done, total, text) {
    progressFill.style.width = (total ? Math.round((100 * done) / total) : 0) + "%";
    progressText.textContent = text;
  }

  // On a first visit the service worker takes charge of the page only after the page began
  // fetching, so what came before it did not pass through it and is not kept for offline
  // play. Once the first screen is up and the worker is in charge, it is asked to keep those
  // files too (the ones still on their way are named here; the rest are the page's finished
  // resources).
  const beforeWorker = new Set();
  function fetchKept(url) {
    if ("serviceWorker" in navigator && !navigator.serviceWorker.controller) beforeWorker.add(url);
    return fetch(url);
  }
  let keptBeforeWorker = false;
  function keepWhatCameBeforeWorker() {
    if (keptBeforeWorker || !firstScreenShown || !("serviceWorker" in navigator)) return;
    const worker = navigator.serviceWorker.controller;
    if (!worker) return;
    keptBeforeWorker = true;
    if (beforeWorker.size === 0) return; // the page was the worker's from its start
    // A little later, so that what the screen asks for next comes first.
    setTimeout(() => {
      const urls = new Set(beforeWorker);
      for (const e of performance.getEntriesByType("resource"))
        if (new URL(e.name).origin === location.origin) urls.add(e.name);
      worker.postMessage({ type: "cache-all", urls: [...urls] });
    }, 1000);
  }

  async function fetchBytes(url) {
    const r = await fetchKept(url);
    if (!r.ok) throw new Error(url + ": " + r.status);
    return new Uint8Array(await r.arrayBuffer());
  }

  // 0: the file can be read, 1: it is on its way, 2: there is no such file. A file the
  // network could not bring (offline, not in the cache) stays on its way and is asked for
  // again a little later, so that a room opened offline fills in once the network is back.
  const retryMs = 3000;
  // The pictures on their way, for a test that waits in vain to name them.
  const notePending = () => { stats.pending = [...fetching.keys()].filter((f) => /\.(png|jpg)$/.test(f)); };
  function assetState(path) {
    if (FSys.analyzePath(path).exists) return 0;
    const rel = path.replace(/^\/+/, "");
    if (!index.has(rel) || failed.has(rel)) return 2;
    // Sounds wait for the first complete screen, so that its pictures come first.
    if (!firstScreenShown && !/\.(png|jpg)$/.test(rel)) return 1;
    const waiting = fetching.get(rel);
    if (waiting === undefined || (waiting.retryAt && performance.now() >= waiting.retryAt)) {
      const entry = { retryAt: 0 };
      fetching.set(rel, entry);
      fetchKept(rel).then(async (r) => {
        if (!r.ok) {
          failed.add(rel); // the site has no such file after all
        } else {
          const bytes = new Uint8Array(await r.arrayBuffer());
          mkdirs(FSys, path);
          FSys.writeFile(path, bytes);
        }
        fetching.delete(rel);
      }, () => { entry.retryAt = performance.now() + retryMs; })
        .finally(notePending);
      notePending();
    }
    return 1;
  }

  function saveSettings() {
    if (saving) { saveAgain = true; return; }
    saving = true;
    FSys.syncfs(false, (err) => {
      if (err) console.error("fiftyrooms: settings not stored:", err);
      saving = false;
      if (saveAgain) { saveAgain = false; saveSettings(); }
    });
  }

  function open(url) {
    stats.opened.push(url);
    if (/^https?:/i.test(url)) {
      window.open(url, "_blank", "noopener");
    } else {
      // mailto: and sms: go to the phone's own apps; the page stays.
      const a = document.createElement("a");
      a.href = url;
      a.rel = "noopener";
      a.click();
    }
  }

  // An asset path at the picture variant the canvas takes: @4x from 4 pixels a point, @2x
  // from 2 (as the game picks them).
  function variantPath(base) {
    const r = canvas.getBoundingClientRect();
    const dpr = window.devicePixelRatio || 1;
    const scale = Math.min((r.width * dpr) / 320, (r.height * dpr) / 480);
    const v = scale >= 4 ? 4 : scale >= 2 ? 2 : 1;
    return v === 1 ? base : base.replace(/(\.[^./]+)$/, `@${v}x$1`);
  }

  // The content area (320 x 480 points) as it is letterboxed in the canvas, in CSS pixels.
  function contentBox() {
    const r = canvas.getBoundingClientRect();
    const dpr = window.devicePixelRatio || 1;
    const pw = Math.round(r.width * dpr), ph = Math.round(r.height * dpr);
    const scale = Math.min(pw / 320, ph / 480);
    const left = Math.floor((pw - Math.round(320 * scale)) / 2);
    const top = Math.floor((ph - Math.round(480 * scale)) / 2);
    return { left: r.left + left / dpr, top: r.top + top / dpr, scale: scale / dpr };
  }
  window.frContentBox = contentBox;

  let popupRect = null;
  function placePopup() {
    if (!popupRect) return;
    const b = contentBox();
    Object.assign(popup.style, {
      left: b.left + popupRect.x * b.scale + "px", top: b.top + popupRect.y * b.scale + "px",
      width: popupRect.w * b.scale + "px", height: popupRect.h * b.scale + "px",
    });
  }
  function webPopup(url, x, y, w, h) {
    if (url === null) {
      popupRect = null;
      popup.hidden = true;
      popupFrame.removeAttribute("src");
      return;
    }
    stats.opened.push(url);
    popupRect = { x, y, w, h };
    popupFrame.src = url;
    popup.hidden = false;
    placePopup();
  }
  window.addEventListener("resize", placePopup);

  // The browser's back (gesture or button) is the game's back key: an entry of our own is
  // kept on top of the history, so back stays in the page while the game wants it.
  history.pushState({ fiftyrooms: true }, "");
  let leaving = false;
  window.addEventListener("popstate", () => {
    if (leaving) return;
    Module._fr_back();
    history.pushState({ fiftyrooms: true }, "");
  });
  function quit() {
    leaving = true;
    history.go(-2);
  }

  // Sound stops with the tab and comes back with it.
  document.addEventListener("visibilitychange", () => {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (!ctx) return;
    if (document.hidden) ctx.suspend();
    else ctx.resume();
  });

  // Installed on the home screen, the game is made whole for offline play once its menu is
  // up: the service worker fetches every file at this screen's variant in the background.
  // In a browser tab only what is played is fetched.
  function keepWholeGameWhenInstalled() {
    const installed = matchMedia("(display-mode: fullscreen), (display-mode: standalone)").matches;
    if (!installed || !("serviceWorker" in navigator)) return;
    const urls = [];
    for (const path of index) {
      if (/@\dx\./.test(path)) continue;
      const wanted = /\.(png|jpg)$/.test(path) ? variantPath(path) : path;
      urls.push(index.has(wanted) ? wanted : path);
    }
    stats.cachingAll = urls.length;
    navigator.serviceWorker.ready.then((r) => r.active.postMessage({ type: "cache-all", urls }));
  }

  // A complete frame shows every picture it has: none of them is still on its way (pictures
  // made ahead for later may be).
  function presented(scene, complete) {
    stats.frames++;
    stats.scene = scene;
    const now = performance.now();
    if (!(scene in stats.firstFrame)) stats.firstFrame[scene] = now;
    if (complete && !(scene in stats.completeFrame)) {
      stats.completeFrame[scene] = now;
      firstScreenShown = true;
      progress.classList.add("done");
      if (scene === "menu") keepWholeGameWhenInstalled();
      keepWhatCameBeforeWorker();
    }
  }

  const Module = {
    canvas,
    arguments: ["--data-dir", dataDir, "--platform", "android"],
    print: (t) => console.log(t),
    printErr: (t) => console.warn(t),
    frAssetState: assetState,
    frOpen: open,
    frSaveSettings: saveSettings,
    frSaving: () => saving,
    frWebPopup: webPopup,
    frPresented: presented,
    frQuit: quit,
    setStatus: () => {},
    monitorRunDependencies: () => {},
    // Before main: the files the first screen needs and the stored settings.
    frPrepareFiles(FS, IDBFS, addRunDependency, removeRunDependency) {
      FSys = FS;
      addRunDependency("start-files");
      startFiles.then((files) => {
        for (const [path, bytes] of Object.entries(files)) {
          mkdirs(FS, path);
          FS.writeFile(path, bytes);
        }
        removeRunDependency("start-files");
      }, () => {});
      FS.mkdir(dataDir);
      FS.mount(IDBFS, {}, dataDir);
      addRunDependency("settings");
      FS.syncfs(true, (err) => {
        if (err) console.error("fiftyrooms: stored settings not read:", err);
        removeRunDependency("settings");
      });
    },
  };
  window.Module = Module;

  // The game's code and the first files are fetched side by side; main waits for both.
  let startFiles = null;
  async function fetchStartFiles() {
    const names = Object.keys(firstFiles);
    let done = 0;
    const files = {};
    showProgress(0, names.length + 1, "Loading");
    const list = fetchKept("assets/index.json").then((r) => r.json());
    // The first screen's pictures, at the variant this screen takes, come with the rest.
    const firstScreen = Promise.all([list, fetchKept("assets/first-screen.json").then((r) => r.json())])
      .then(([all, shown]) => Promise.all(shown.map(async (base) => {
        const wanted = variantPath(base);
        const path = all.includes(wanted) ? wanted : base;
        files["/" + path] = await fetchBytes(path);
      })));
    await Promise.all(names.map(async (n) => {
      files[firstFiles[n]] = await fetchBytes(n);
      showProgress(++done, names.length + 1, "Loading");
    }));
    index = new Set(await list);
    await firstScreen.catch(() => {});
    showProgress(names.length + 1, names.length + 1, "Loading the game");
    return files;
  }
  function start() {
    if ("serviceWorker" in navigator) {
      if (!navigator.serviceWorker.controller) beforeWorker.add(location.href.split("#")[0]);
      navigator.serviceWorker.addEventListener("controllerchange", keepWhatCameBeforeWorker);
      navigator.serviceWorker.register("sw.js").catch(() => {});
    }
    startFiles = fetchStartFiles();
    startFiles.catch((e) => showProgress(0, 1, "The game could not be loaded: " + e.message));
    const script = document.createElement("script");
    script.src = "fiftyrooms.js";
    script.onerror = () => showProgress(0, 1, "The game could not be loaded.");
    document.body.appendChild(script);
  }
  start();
})();
