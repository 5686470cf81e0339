// The browser test of the web version: Debian's Chromium, driven by playwright-core as a
// phone, plays the site served on the loopback interface. It checks the first screen, the
// pictures fetched, room 51 played to room 52 by taps, progress kept across a closed page,
// the back key, rotation and offline play; takes the screenshots for docs/web; measures the
// game beside a plain-JavaScript floor page. Ends with an "N passed, N failed" line.
//
// usage: node browser_test.mjs SITE_DIR [--screenshots DIR]
import { chromium } from "playwright-core";
import { mkdtempSync, rmSync, readFileSync, mkdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { serve } from "./server.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const site = args[0];
const shotsAt = args.indexOf("--screenshots");
const shots = shotsAt >= 0 ? args[shotsAt + 1] : null;
if (!site) {
  console.error("usage: node browser_test.mjs SITE_DIR [--screenshots DIR]");
  process.exit(2);
}

const TIMEOUT = 90_000; // a cold start on a slow machine compiles 3 MB of wasm
const PHONES = {
  large: { width: 390, height: 844, scale: 3 },
  small: { width: 360, height: 780, scale: 2 },
};
// Room 51 from its main view to its open door (tests/scripts/room51/walkthrough.play).
const ROOM51 = [[50, 290], [30, 390], [150, 40], [150, 40], [80, 390], [50, 100], [50, 100],
  [80, 390], [150, 40], [270, 145], [130, 180], [130, 180], [130, 180], [195, 180], [160, 270],
  [170, 170]];
const PLAY = [160, 260];
const TILE51 = [55, 135];
const TILE52 = [110, 135];
const GUIDE = [160, 385];
const CLOSE = [95, 30];
const SHARE = [160, 340];
const MORE_GAMES = [28, 325];

let passed = 0, failed = 0;
function check(name, ok, detail = "") {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? "ok  " : "FAIL"} ${name}${detail ? ": " + detail : ""}`);
}
async function step(name, fn) {
  try {
    await fn();
  } catch (e) {
    check(name, false, e.message.split("\n")[0]);
    return false;
  }
  return true;
}

async function launch(phone) {
  const profile = mkdtempSync(join(tmpdir(), "fiftyrooms-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.FR_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--headless=new", "--enable-unsafe-swiftshader", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    viewport: { width: phone.width, height: phone.height },
    deviceScaleFactor: phone.scale, isMobile: true, hasTouch: true,
  });
  await context.addInitScript(() => {
    window.testSeen = [];
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      if (!/^(mailto|sms):/.test(this.href)) return click.call(this);
      window.testSeen.push(["link", this.href]);
    };
    window.open = (url, target) => { window.testSeen.push(["window", url, target]); return null; };
  });
  return { context, done: async () => { await context.close(); rmSync(profile, { recursive: true, force: true }); } };
}

const stats = (page) => page.evaluate(() => window.frStats);
async function waitScene(page, scene, complete = true) {
  try {
    await page.waitForFunction(([s, c]) => window.frStats && window.frStats.scene === s &&
      (!c || window.frStats.completeFrame[s] !== undefined), [scene, complete], { timeout: TIMEOUT, polling: 50 });
  } catch (e) {
    // Which scene was awaited, and what the page showed instead.
    const s = await page.evaluate(() => window.frStats && { scene: window.frStats.scene, pending: window.frStats.pending })
      .catch(() => null);
    throw new Error(`waiting for ${scene}${complete ? " complete" : ""}, page at ${JSON.stringify(s)}: ${e.message}`);
  }
}
async function tap(page, [x, y]) {
  const b = await page.evaluate(() => window.frContentBox());
  await page.touchscreen.tap(b.left + x * b.scale, b.top + y * b.scale);
}
// Taps the topmost alert's button LABEL where the game drew it.
async function answer(page, label) {
  const handle = await page.waitForFunction((l) => window.Module.ccall("fr_alert_button", "string", ["string"], [l]),
    label, { timeout: 5000 });
  const [x, y] = (await handle.jsonValue()).split(",").map(Number);
  await tap(page, [x, y]);
}
async function tapThrough(page, taps, pause = 250) {
  for (const t of taps) {
    await tap(page, t);
    await page.waitForTimeout(pause);
  }
}
async function openGame(context, url) {
  const page = await context.newPage();
  // An uncaught error stops the game: a failure of its own, whatever the step waits for.
  page.on("pageerror", (e) => check("the page runs without an uncaught error", false, e.message));
  page.on("console", (m) => {
    // (A file the network could not bring while offline is expected, and asked for again.)
    if (/^fiftyrooms: /.test(m.text()) || (m.type() === "error" && !/^Failed to load resource/.test(m.text())))
      console.log("page console: " + m.text());
  });
  await page.goto(url);
  await waitScene(page, "menu");
  return page;
}
async function canvasFills(page, phone) {
  const c = await page.evaluate(() => {
    const el = document.getElementById("canvas");
    const r = el.getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height, pw: el.width, ph: el.height,
      vw: innerWidth, vh: innerHeight };
  });
  const ok = c.x === 0 && c.y === 0 && c.w === c.vw && c.h === c.vh &&
    c.pw === Math.round(c.vw * phone.scale) && c.ph === Math.round(c.vh * phone.scale);
  return { ok, detail: `canvas ${c.w}x${c.h} CSS px at ${c.pw}x${c.ph} px, viewport ${c.vw}x${c.vh}` };
}
const roomPictures = (requests, from, to) => requests.filter((r) => {
  const m = r.path.match(/\/assets\/rooms\/room(\d+)\//);
  return m && +m[1] >= from && +m[1] <= to;
});
async function screenshot(page, name) {
  if (!shots) return;
  mkdirSync(shots, { recursive: true });
  await page.waitForTimeout(400); // the scene's entry transition
  await page.screenshot({ path: join(shots, name + ".png") });
}

// The floor: the same pictures fetched and drawn with plain JavaScript on a canvas.
async function floor(context, url, files) {
  const page = await context.newPage();
  await page.goto(url + "floor/floor.html#" + encodeURIComponent(JSON.stringify(files)));
  await page.waitForFunction(() => window.floorDone, null, { timeout: TIMEOUT });
  const r = await page.evaluate(() => window.floorStats);
  await page.close();
  return r;
}
async function idleFrameMs(page) {
  return page.evaluate(() => new Promise((done) => {
    const samples = [];
    const tick = () => {
      samples.push(window.Module._fr_last_iteration_ms());
      if (samples.length < 90) requestAnimationFrame(tick);
      else { samples.sort((a, b) => a - b); done(samples[Math.floor(samples.length / 2)]); }
    };
    requestAnimationFrame(tick);
  }));
}
const pictures = (requests) => requests.filter((r) => /\.(png|jpg)$/.test(r.path)).map((r) => r.path.slice(1));

const server = await serve({ "/": site, "/floor/": here });
const bench = {};
try {
  // The code the page needs, as a server sends it.
  const code = ["fiftyrooms.js", "fiftyrooms.wasm"].map((f) => gzipSync(readFileSync(join(site, f)), { level: 9 }).length);
  const codeBytes = code[0] + code[1];
  check("the wasm and js are under 1.5 MB gzipped", codeBytes < 1.5e6, `${(codeBytes / 1e6).toFixed(2)} MB`);

  // The large phone: the whole path, then closed and opened again, then offline.
  const phone = PHONES.large;
  const { context, done } = await launch(phone);
  try {
    let page;
    await step("the menu comes up", async () => {
      page = await openGame(context, server.url);
      check("the menu comes up", true);
    });
    if (page) {
      // What was asked for until the menu's first complete frame (the music comes after it).
      const s = await stats(page);
      const menuAt = (await page.evaluate(() => performance.timeOrigin)) + s.completeFrame.menu;
      const atMenu = server.requests.filter((r) => r.at <= menuAt);
      bench.menuMs = s.completeFrame.menu;
      bench.menuFiles = pictures(atMenu);
      const bytes = atMenu.reduce((n, r) => n + r.bytes, 0);
      check("the first screen needs under 2 MB of transfer", bytes < 2e6, `${(bytes / 1e6).toFixed(2)} MB in ${atMenu.length} requests`);
      check("no room's picture is fetched for the menu", roomPictures(atMenu, 51, 100).length === 0);
      const fills = await canvasFills(page, phone);
      check("the canvas fills the viewport at device pixels", fills.ok, fills.detail);
      await screenshot(page, "menu-390x844");
      await step("the web app manifest makes a full-screen portrait game with its icons", async () => {
        const m = await page.evaluate(async () => {
          const link = document.querySelector('link[rel="manifest"]');
          const manifest = await (await fetch(link.href)).json();
          const icons = await Promise.all(manifest.icons.map(async (i) => {
            const b = await createImageBitmap(await (await fetch(new URL(i.src, link.href))).blob());
            return `${b.width}x${b.height}` === i.sizes;
          }));
          return { ...manifest, iconsOk: icons.every(Boolean), sw: !!navigator.serviceWorker.controller };
        });
        check("the web app manifest makes a full-screen portrait game with its icons",
          m.name === "Fifty Rooms" && m.display === "fullscreen" && m.orientation === "portrait" &&
          m.iconsOk && m.icons.some((i) => i.sizes === "192x192") && m.icons.some((i) => i.sizes === "512x512"),
          `${m.name}, ${m.display}, ${m.orientation}, ${m.icons.length} icons`);
      });

      // On a first visit the page fetched its code and the menu's pictures before its
      // service worker took charge; they are kept for offline play all the same.
      await step("a first visit keeps what came before its service worker", async () => {
        const wanted = ["fiftyrooms.wasm", "game.js", bench.menuFiles[0]];
        const kept = () => page.evaluate(async (files) => {
          const cache = await caches.open((await caches.keys())[0] || "none");
          const urls = (await cache.keys()).map((r) => r.url);
          return files.filter((f) => urls.some((u) => u.endsWith("/" + f)));
        }, wanted);
        const until = Date.now() + 15_000;
        let have = await kept();
        while (have.length < wanted.length && Date.now() < until) {
          await page.waitForTimeout(250);
          have = await kept();
        }
        check("a first visit keeps what came before its service worker", have.length === wanted.length,
          `kept ${have.join(" ")} of ${wanted.join(" ")}`);
      });

      const audioState = () => page.evaluate(() => window.Module.SDL2 && window.Module.SDL2.audioContext &&
        window.Module.SDL2.audioContext.state);
      await step("Play opens the level select", async () => {
        await tap(page, PLAY);
        await waitScene(page, "levels");
        check("Play opens the level select", true);
      });
      // (Headless Chromium lets an audio context run before any touch, so what a phone's
      // browser does before the first touch, waiting, is not seen here.)
      await step("sound plays and stops while the tab is hidden", async () => {
        await page.waitForFunction(() => window.Module.SDL2.audioContext.state === "running", null, { timeout: 5000 });
        const setHidden = (hidden) => page.evaluate((h) => {
          Object.defineProperty(document, "hidden", { value: h, configurable: true });
          document.dispatchEvent(new Event("visibilitychange"));
        }, hidden);
        await setHidden(true);
        await page.waitForTimeout(200);
        const whileHidden = await audioState();
        await setHidden(false);
        await page.waitForTimeout(200);
        const back = await audioState();
        check("sound plays and stops while the tab is hidden", whileHidden === "suspended" && back === "running",
          `hidden ${whileHidden}, shown again ${back}`);
      });
      await screenshot(page, "levels-390x844");
      const beforeRoom = server.requests.length;
      await step("room 51 opens from its tile", async () => {
        const t0 = await page.evaluate(() => performance.now());
        await tap(page, TILE51);
        await waitScene(page, "level51");
        bench.roomMs = (await stats(page)).completeFrame.level51 - t0;
        check("room 51 opens from its tile", true);
      });
      bench.roomFiles = pictures(server.requests.slice(beforeRoom));
      check("no picture of a room not yet entered is fetched", roomPictures(server.requests, 52, 100).length === 0,
        roomPictures(server.requests, 52, 100).map((r) => r.path).slice(0, 3).join(" "));
      await screenshot(page, "room51-390x844");
      bench.idleMs = await idleFrameMs(page);

      await step("room 51 is played to room 52 by taps", async () => {
        await tapThrough(page, ROOM51);
        await waitScene(page, "level52", false);
        check("room 51 is played to room 52 by taps", true);
      });
      await page.close(); // at once: the door's save must already be in the browser's storage

      await step("opened again, room 52 is open", async () => {
        page = await openGame(context, server.url);
        await tap(page, PLAY);
        await waitScene(page, "levels");
        await tap(page, TILE52);
        await waitScene(page, "level52", false);
        check("opened again, room 52 is open", true);
      });

      // On a room's main view the back key leaves the room for the menu; the page stays.
      await step("the browser's back is the game's back key", async () => {
        const before = page.url();
        await page.goBack({ waitUntil: "commit", timeout: 5000 }).catch(() => {});
        await waitScene(page, "menu", false);
        check("the browser's back is the game's back key", page.url() === before, page.url());
      });

      await step("Escape is the back key", async () => {
        await tap(page, PLAY);
        await waitScene(page, "levels");
        await page.keyboard.press("Escape");
        await waitScene(page, "menu", false);
        check("Escape is the back key", true);
      });

      // The Guide's pop-up is a frame of the page over its rectangle (x 20-300, y 50-450);
      // its Close button, above it, is the game's.
      await step("the Guide's pop-up is a frame in its rectangle", async () => {
        await tap(page, GUIDE);
        await page.waitForFunction(() => !document.getElementById("popup").hidden, null, { timeout: 5000 });
        const [r, b] = await page.evaluate(() => [document.getElementById("popup").getBoundingClientRect().toJSON(), window.frContentBox()]);
        const near = (a, want) => Math.abs(a - want) < 1;
        const placed = near(r.left, b.left + 20 * b.scale) && near(r.top, b.top + 50 * b.scale) &&
          near(r.width, 280 * b.scale) && near(r.height, 400 * b.scale);
        check("the Guide's pop-up is a frame in its rectangle", placed, `${r.left},${r.top} ${r.width}x${r.height}`);
        await tap(page, CLOSE);
        await page.waitForFunction(() => document.getElementById("popup").hidden, null, { timeout: 5000 });
        check("Close takes the frame away", true);
      });

      // Share's mail and SMS are links the phone's apps take; the store opens in a new tab.
      // (The links and window.open are watched, not followed: this machine has no mail app
      // and no way out of the loopback interface.)
      await step("Share opens mailto: and sms: links, More Games a new tab", async () => {
        const opened = async (button, label) => {
          await tap(page, button);
          await answer(page, label);
          await page.waitForTimeout(200);
        };
        await opened(SHARE, "Email");
        await opened(SHARE, "SMS");
        await opened(MORE_GAMES, "Sure");
        const seen = await page.evaluate(() => window.testSeen);
        const [mail, sms, tab] = seen;
        const ok = seen.length === 3 && mail[0] === "link" && mail[1].startsWith("mailto:") &&
          sms[0] === "link" && sms[1].startsWith("sms:") && tab[0] === "window" &&
          /^https:/.test(tab[1]) && tab[2] === "_blank" && (await stats(page)).scene === "menu";
        check("Share opens mailto: and sms: links, More Games a new tab", ok,
          seen.map((x) => x.slice(0, 3).join(" ").slice(0, 50)).join(" | "));
      });

      await step("the canvas follows a rotation", async () => {
        await page.setViewportSize({ width: phone.height, height: phone.width });
        await page.waitForTimeout(500);
        const r = await canvasFills(page, phone);
        await page.setViewportSize({ width: phone.width, height: phone.height });
        check("the canvas follows a rotation", r.ok, r.detail);
      });
      await page.close();

      await step("offline, room 51 plays again from the cache", async () => {
        await context.setOffline(true);
        // The browser's own update check of the service worker's script goes past the
        // emulated offline state; on a phone offline it fails and the installed worker stays.
        const reached = () => server.requests.filter((r) => r.path !== "/sw.js");
        const served = reached().length;
        page = await openGame(context, server.url);
        // A picture the room makes ahead for later, never kept (a first visit that left
        // before idle time reached it): the room's first frame is complete without it.
        const dropped = await page.evaluate(async () => {
          const cache = await caches.open((await caches.keys())[0]);
          const door = (await cache.keys()).find((r) => /\/room51\/room_51_g@/.test(r.url));
          return door !== undefined && (await cache.delete(door));
        });
        check("a picture kept for later is taken out of the cache", dropped);
        await tap(page, PLAY);
        await waitScene(page, "levels");
        await tap(page, TILE51);
        await waitScene(page, "level51");
        await tapThrough(page, ROOM51);
        await waitScene(page, "level52", false);
        check("offline, room 51 plays again from the cache", reached().length === served,
          `${reached().length - served} requests reached the server: ` +
          reached().slice(served, served + 3).map((r) => r.path).join(" "));
      });
      await context.setOffline(false);

      // The floor pages, on the same phone.
      bench.menuFloor = await floor(context, server.url, bench.menuFiles);
      bench.roomFloor = await floor(context, server.url, bench.roomFiles);
    }
  } finally {
    await done();
  }

  // The small phone at device scale 2: the @2x pictures only, and the screenshots.
  const small = PHONES.small;
  const second = await launch(small);
  try {
    const served = server.requests.length;
    await step("at device scale 2 no @4x picture is fetched", async () => {
      const page = await openGame(second.context, server.url);
      const fills = await canvasFills(page, small);
      check("the canvas fills the small phone's viewport", fills.ok, fills.detail);
      await screenshot(page, "menu-360x780");
      // The level select's pictures asked for offline arrive once the network is back.
      await second.context.setOffline(true);
      await tap(page, PLAY);
      await waitScene(page, "levels", false);
      await page.waitForTimeout(1000);
      const incompleteOffline = (await stats(page)).completeFrame.levels === undefined;
      await second.context.setOffline(false);
      await waitScene(page, "levels");
      check("pictures asked for offline arrive once the network is back", incompleteOffline);
      await screenshot(page, "levels-360x780");
      await tap(page, TILE51);
      await waitScene(page, "level51");
      await screenshot(page, "room51-360x780");
      const big = server.requests.slice(served).filter((r) => r.path.includes("@4x"));
      check("at device scale 2 no @4x picture is fetched", big.length === 0, big.map((r) => r.path).slice(0, 3).join(" "));
    });
    // Launched from the home screen (display-mode is stubbed: headless Chromium has no home
    // screen), the whole game is kept for offline play.
    await step("installed, the whole game is kept for offline play", async () => {
      const page = await second.context.newPage();
      await page.addInitScript(() => {
        const matchMedia = window.matchMedia.bind(window);
        window.matchMedia = (q) => (/display-mode/.test(q) ? { matches: true, media: q } : matchMedia(q));
      });
      await page.goto(server.url);
      await waitScene(page, "menu");
      const cachedRoom100 = () => page.evaluate(async () => {
        for (const name of await caches.keys())
          if ((await (await caches.open(name)).keys()).some((r) => r.url.includes("/rooms/room100/"))) return true;
        return false;
      });
      const until = Date.now() + TIMEOUT;
      while (!(await cachedRoom100()) && Date.now() < until) await page.waitForTimeout(500);
      const s = await stats(page);
      check("installed, the whole game is kept for offline play", s.cachingAll > 400 && (await cachedRoom100()),
        `${s.cachingAll} files`);
      await page.close();
    });
  } finally {
    await second.done();
  }
} finally {
  await server.close();
}

const ratio = (a, b) => (b > 0 ? (a / b).toFixed(2) : "n/a");
// Each figure whose steps ran, beside its floor.
const figure = (name, ms, floorMs, digits) => {
  if (ms !== undefined && floorMs !== undefined)
    console.log(`bench: ${name} ${ms.toFixed(digits)} ms, floor ${floorMs.toFixed(digits)} ms, ratio ${ratio(ms, floorMs)}`);
};
figure("navigation to the menu's first frame", bench.menuMs, bench.menuFloor?.firstFrameMs, 0);
figure("tap to room 51's first frame", bench.roomMs, bench.roomFloor?.loadMs, 0);
figure("idle room frame", bench.idleMs, bench.roomFloor?.frameMs, 2);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
