// Shared pieces of the web page's tests: a static file server on loopback,
// the browser, the native lingls-cli, and a small runner that prints one line
// per case and "N passed, M failed" at the end.
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

// Exit code for "not run here", which CTest reports as skipped.
export const SKIP = 77;

// Skips the test when something it needs is missing, except where
// LINGLS_NO_SKIP is set (.ci/run sets it): there everything is installed and
// no test may pass by skipping.  Not the generic CI, which every hosted
// runner sets, whether it has installed the web tools or not.
export function skipUnless(condition, reason) {
  if (condition) return;
  if (process.env.LINGLS_NO_SKIP) {
    console.error(`FAILED: ${reason} (LINGLS_NO_SKIP is set; scripts/install-deps.sh installs it)`);
    process.exit(1);
  }
  console.log(`SKIPPED: ${reason}`);
  process.exit(SKIP);
}

export function siteIsBuilt(siteDir) {
  return fs.existsSync(path.join(siteDir, "assets.json")) && fs.existsSync(path.join(siteDir, "index.html"));
}

// The file in the page's folder that holds an asset («app.js»), whose name
// carries its content's hash.
export function assetPath(siteDir, name) {
  const names = JSON.parse(fs.readFileSync(path.join(siteDir, "assets.json"), "utf8"));
  return path.join(siteDir, names[name]);
}

// Chromium on PATH (Debian's package puts it at /usr/bin/chromium), or the
// program named in LINGLS_CHROMIUM.
export function findChromium() {
  if (process.env.LINGLS_CHROMIUM) return process.env.LINGLS_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    for (const folder of (process.env.PATH || "").split(path.delimiter)) {
      const candidate = path.join(folder, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  return null;
}

export async function loadPuppeteer() {
  try {
    return (await import("puppeteer-core")).default;
  } catch {
    return null;
  }
}

// What every browser test needs, each skipped (or failed, see skipUnless)
// when it is missing: the built page, Chromium, puppeteer-core and the
// native lingls-cli to compare with.
export async function browserTestSetup(siteArg, cli) {
  const site = path.resolve(siteArg || "");
  skipUnless(siteIsBuilt(site), `the web page is not built in ${site} (needs Debian's emscripten)`);
  const chromium = findChromium();
  skipUnless(chromium, "chromium is not installed");
  const puppeteer = await loadPuppeteer();
  skipUnless(puppeteer, "puppeteer-core is not installed in web/test (npm ci)");
  if (!fs.existsSync(cli)) throw new Error(`no lingls-cli at ${cli}`);
  return { site, chromium, puppeteer };
}

export async function launchBrowser(puppeteer, executablePath) {
  const args = [
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--autoplay-policy=no-user-gesture-required",
  ];
  // Chromium refuses to start as root with its sandbox on.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath, headless: true, args, defaultViewport: { width: 1000, height: 700 } });
}

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// Serves the folder on 127.0.0.1 at a free port.  close() stops the server
// and drops its open connections, so the page is really offline afterwards;
// setFolder(other) serves another folder from then on.  With plain: true it
// answers as python3 -m http.server does: no Cache-Control, only a
// Last-Modified (here long ago, which lets the browser keep a file for weeks).
export async function serve(folder, { plain = false } = {}) {
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = path.join(folder, name.endsWith("/") ? `${name}index.html` : name);
    if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end("not found");
      return;
    }
    const caching = plain ? { "Last-Modified": "Mon, 02 Jan 2023 10:00:00 GMT" } : { "Cache-Control": "no-cache" };
    response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream", ...caching });
    fs.createReadStream(file).pipe(response);
  });
  server.on("connection", (socket) => {
    sockets.add(socket);
    socket.on("close", () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    setFolder: (other) => {
      folder = other;
    },
    close: () =>
      new Promise((resolve) => {
        for (const socket of sockets) socket.destroy();
        server.close(() => resolve());
      }),
  };
}

// lingls-cli --json on a text (or on a built-in example).
export function cliJson(cli, text, { answer = "ja", example = 0 } = {}) {
  const args = ["--json", `--answer=${answer}`];
  if (example) args.push(`--example=${example}`);
  const run = spawnSync(cli, args, { input: example ? "" : text, maxBuffer: 1 << 30 });
  if (run.error) throw run.error;
  if (run.status !== 0 && run.status !== 1) throw new Error(`lingls-cli ended with ${run.status}: ${run.stderr}`);
  return run.stdout.toString("utf8");
}

// Runs named cases one after the other; a case fails by throwing.
export async function runCases(cases) {
  let passed = 0;
  let failed = 0;
  for (const [name, body] of cases) {
    try {
      await body();
      passed += 1;
      console.log(`ok      ${name}`);
    } catch (error) {
      failed += 1;
      console.log(`FAILED  ${name}\n        ${String(error && error.stack ? error.stack : error).replace(/\n/g, "\n        ")}`);
    }
  }
  console.log(`${passed} passed, ${failed} failed`);
  return failed === 0;
}

// A small seeded random generator (mulberry32), the same on every machine.
export function randomGenerator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    next,
    between: (low, high) => low + Math.floor(next() * (high - low + 1)),
    pick: (list) => list[Math.floor(next() * list.length)],
  };
}

// n equations (2 to 26) in the letters a, b, c, ... with whole coefficients
// from -9 to 9 (a zero leaves its term out) and constants from -99 to 99:
// «3a - 7b + c - 9d = 41».  Such a system of 26 equations gives a protocol
// of about 16 MB.
export function randomSystemText(n, seed) {
  const random = randomGenerator(seed + n);
  const lines = [];
  for (let row = 0; row < n; row += 1) {
    let line = "";
    for (let column = 0; column < n; column += 1) {
      let coefficient = random.between(-9, 9);
      if (column === row && coefficient === 0) coefficient = 1; // every letter occurs
      if (coefficient === 0) continue;
      const letter = String.fromCharCode(97 + column);
      const magnitude = Math.abs(coefficient) === 1 ? "" : String(Math.abs(coefficient));
      if (line === "") line = `${coefficient < 0 ? "-" : ""}${magnitude}${letter}`;
      else line += ` ${coefficient < 0 ? "-" : "+"} ${magnitude}${letter}`;
    }
    lines.push(`${line} = ${random.between(-99, 99)}`);
  }
  return `${lines.join("\n")}\n`;
}
