// SPDX-License-Identifier: MIT
// node check_page.mjs WEB_DIR: serves the built page on a loopback port (gzip -9 where the
// browser takes it, as a static host would) and judges it in Debian's Chromium (CHROME_PATH,
// else /usr/bin/chromium). axe-core must find no violation at the splash and at a tablet's
// screen, on a desktop and on a phone; Lighthouse, once for a desktop and once for a phone (the
// phone with its slow 4G profile applied for real), must score 1 for accessibility and for best
// practices. Prints the scores, the phone's load to the splash and the bytes the page's files
// take under gzip -9; exits 1 when a check fails.
import {readFile, readdir, stat} from "node:fs/promises";
import {createServer} from "node:http";
import {createRequire} from "node:module";
import path from "node:path";
import {gzipSync} from "node:zlib";

import lighthouse from "lighthouse";
import desktopConfig from "lighthouse/core/config/desktop-config.js";
import puppeteer from "puppeteer-core";

const require = createRequire(import.meta.url);
const AXE = require.resolve("axe-core/axe.min.js");
const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".json": "application/json", ".webmanifest": "application/manifest+json",
  ".png": "image/png", ".tsv": "text/tab-separated-values; charset=utf-8",
  ".data": "application/octet-stream", ".css": "text/css",
};
const PHONE = {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
const DESKTOP = {width: 1350, height: 940, deviceScaleFactor: 1, isMobile: false, hasTouch: false};

function serve(root) {
  const server = createServer(async (request, response) => {
    let file = decodeURIComponent(new URL(request.url, "http://x").pathname);
    if (file.endsWith("/")) file += "index.html";
    const full = path.join(root, path.normalize(file));
    try {
      if (!full.startsWith(root) || !(await stat(full)).isFile()) throw new Error("no file");
      const body = await readFile(full);
      const headers = {"Content-Type": TYPES[path.extname(full)] || "application/octet-stream"};
      // As a static host would send the files: compressed where the browser takes gzip.
      if (/\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
        headers["Content-Encoding"] = "gzip";
        response.writeHead(200, headers);
        response.end(gzipSync(body, {level: 9}));
      } else {
        response.writeHead(200, headers);
        response.end(body);
      }
    } catch {
      response.writeHead(404, {"Content-Type": "text/plain"});
      response.end("not found");
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

async function filesOf(dir) {
  const out = [];
  for (const entry of await readdir(dir, {withFileTypes: true})) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) out.push(...(await filesOf(full)));
    else out.push(full);
  }
  return out;
}

const failures = [];
function fail(text) {
  failures.push(text);
  console.log("FAIL " + text);
}

async function waitForRegion(page, text, what) {
  try {
    await page.waitForFunction((t) => document.getElementById("screen-text").textContent.includes(t),
                               {timeout: 30000}, text);
  } catch {
    throw new Error(`${what}: the screen never showed "${text}"`);
  }
}

async function axeAt(page, where) {
  await page.addScriptTag({path: AXE});
  const result = await page.evaluate(() => window.axe.run(document));
  for (const v of result.violations) {
    fail(`axe at ${where}: ${v.id} (${v.help}): ` +
         v.nodes.map((n) => n.target.join(" ")).join(", "));
  }
  console.log(`axe at ${where}: ${result.violations.length} violations, ` +
              `${result.passes.length} rules passed`);
}

// The splash, then the WATER tablet chosen with the keyboard: Enter, Alt+E, S, W.
async function axeJourney(browser, url, viewport, form) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.goto(url);
  await waitForRegion(page, "Press any key to begin", form);
  await axeAt(page, `the splash (${form})`);
  await page.focus("#screen");
  await page.keyboard.press("Enter");
  await waitForRegion(page, "QUORVALIS", form);
  await page.keyboard.down("Alt");
  await page.keyboard.press("KeyE");
  await page.keyboard.up("Alt");
  await page.keyboard.press("KeyS");
  await waitForRegion(page, "Select Elemental Tablet", form);
  await page.keyboard.press("KeyW");
  await waitForRegion(page, "TABLET SELECTED: WATER", form);
  await axeAt(page, `the WATER tablet (${form})`);
  await page.close();
}

function firstFrameMs(lhr) {
  const items = lhr.audits["user-timings"]?.details?.items || [];
  const mark = items.find((item) => item.name === "veldran-first-frame");
  return mark ? mark.startTime : null;
}

async function lighthouseRun(browser, url, form) {
  const page = await browser.newPage();
  const config = form === "desktop"
    ? {...desktopConfig, settings: {...desktopConfig.settings,
                                    onlyCategories: ["accessibility", "best-practices"]}}
    : {extends: "lighthouse:default",
       settings: {onlyCategories: ["accessibility", "best-practices", "performance"],
                  throttlingMethod: "devtools"}};
  const {lhr} = await lighthouse(url, {logLevel: "error"}, config, page);
  await page.close();
  const scores = Object.values(lhr.categories).map((c) => `${c.id} ${c.score}`).join(", ");
  console.log(`lighthouse ${lhr.lighthouseVersion} (${form}): ${scores}`);
  for (const id of ["accessibility", "best-practices"]) {
    const category = lhr.categories[id];
    if (category.score === 1) continue;
    const low = category.auditRefs.filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== 1)
      .map((ref) => `${ref.id}: ${lhr.audits[ref.id].title}`);
    fail(`lighthouse ${form} ${id} is ${category.score}: ${low.join("; ")}`);
  }
  if (form === "mobile") {
    const ms = firstFrameMs(lhr);
    const s = lhr.throttling || lhr.configSettings.throttling;
    console.log(`load to the splash on a phone, slow 4G (${s.requestLatencyMs} ms, ` +
                `${Math.round(s.downloadThroughputKbps)} kbit/s, CPU x${s.cpuSlowdownMultiplier}): ` +
                (ms === null ? "no first frame mark" : `${Math.round(ms)} ms`));
    if (ms === null) fail("the phone's run has no first frame mark");
  }
}

async function main() {
  if (process.argv.length !== 3) {
    console.error("usage: node check_page.mjs WEB_DIR");
    process.exit(2);
  }
  const root = path.resolve(process.argv[2]);
  let total = 0;
  let gzipped = 0;
  for (const file of await filesOf(root)) {
    const body = await readFile(file);
    total += body.length;
    gzipped += gzipSync(body, {level: 9}).length;
  }
  console.log(`the page's files: ${total} bytes, ${gzipped} bytes under gzip -9`);

  const server = await serve(root);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROME_PATH || "/usr/bin/chromium",
    headless: true,
    args: ["--headless=new", ...(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [])],
  });
  try {
    await axeJourney(browser, url, DESKTOP, "desktop");
    await axeJourney(browser, url, PHONE, "phone");
    await lighthouseRun(browser, url, "desktop");
    await lighthouseRun(browser, url, "mobile");
  } catch (e) {
    fail(String(e && e.stack || e));
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`page checks: ${failures.length === 0 ? "passed" : failures.length + " failed"}`);
  process.exit(failures.length === 0 ? 0 : 1);
}

main();
