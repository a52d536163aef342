// The web page in headless Chromium, against the native lingls-cli.
//
//   node browser_test.mjs SITE-FOLDER LINGLS-CLI GROUP
//
// GROUP is one of startup, examples, dialogs, fonts, large, offline.  The
// page's fields must hold exactly what lingls-cli --json gives for the same
// input.  The large group prints its timings as benchmark figures; it does
// not judge them.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import { createRequire } from "node:module";
import path from "node:path";
import {
  browserTestSetup,
  cliJson,
  launchBrowser,
  randomGenerator,
  randomSystemText,
  runCases,
  serve,
  skipUnless,
} from "./support.mjs";

const [siteArg, cli, group, ...stampArgs] = process.argv.slice(2);
const { site, chromium, puppeteer } = await browserTestSetup(siteArg, cli);

const FAILURE_TEXT = `${"\n".repeat(15)}   Das Gleichungssystem kann nicht gelöst werden !`;
const QUESTION =
  "Die Koeffizienten sind sehr groß.\nDie Ergebnisse werden ungenau.\nSoll eine Berechnung erfolgen ?";
const LARGE = "12345678901234567890123456a + b = 1\na - b = 0";
// The program's version and author line, as lingls-cli states them
// («lingls-cli (LinGls) 6.4», «Copyright (C) 2026 LinGls-Projekt»).
const [VERSION, AUTHOR] = (() => {
  const lines = spawnSync(cli, ["--version"], { encoding: "utf8" }).stdout.split("\n");
  const version = /^lingls-cli \(LinGls\) (\S+)$/.exec(lines[0]);
  const copyright = /^Copyright \(C\) (\d+) (.+)$/.exec(lines[1]);
  assert.ok(version && copyright, `lingls-cli --version: ${lines.slice(0, 2).join(" / ")}`);
  return [version[1], `${copyright[2]}, ${copyright[1]}`];
})();

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// axe-core from package-lock.json, run in the page as it stands.
const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
async function axeViolations(page) {
  if (!(await page.evaluate(() => Boolean(window.axe)))) await page.addScriptTag({ content: axeSource });
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
  return result.violations.map((violation) =>
    `${violation.id}: ${violation.nodes.map((node) => node.target.join(" ")).join(", ")}`);
}

// With LINGLS_SCREENSHOTS set to a folder, the layout cases leave their
// pictures there, to look at.
async function keepScreenshot(page, name) {
  if (process.env.LINGLS_SCREENSHOTS) await page.screenshot({ path: path.join(process.env.LINGLS_SCREENSHOTS, `${name}.png`) });
}

// Where every control and the open dialog are, and whether the page scrolls
// sideways.
function layoutState(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const rect = element.getBoundingClientRect();
      return { left: rect.left, right: rect.right, top: rect.top, bottom: rect.bottom, width: rect.width };
    };
    const scroller = document.scrollingElement;
    const dialog = document.querySelector("dialog[open]");
    return {
      width: window.innerWidth,
      height: window.innerHeight,
      sideways: scroller.scrollWidth > scroller.clientWidth,
      controls: [...document.querySelectorAll("#frame button, #frame input, #frame textarea, #protocol")]
        .map((element) => ({ id: element.id, ...box(element) })),
      columns: [box(document.querySelector(".left-column")), box(document.querySelector(".right-column"))],
      dialog: dialog && box(dialog),
      dialogButtons: dialog ? [...dialog.querySelectorAll("button")].map(box) : [],
    };
  });
}

// ------------------------------------------------------------ page helpers

async function openPage(browser, url, { waitForAbout = false } = {}) {
  const page = await browser.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error));
  page.errors = errors;
  await page.goto(url);
  await page.waitForSelector("#about[open]");
  if (!waitForAbout) await page.click("#about [data-ok]");
  await page.waitForFunction(() => window.linGlsPage.runs >= 1, { timeout: 20000 });
  return page;
}

function fields(page) {
  return page.evaluate(() => ({
    input: document.getElementById("equations").value,
    solutions: document.getElementById("solutions").value,
    protocol: [...document.querySelectorAll("#protocol .protocol-block")].map((block) => block.textContent).join(""),
  }));
}

function sounds(page) {
  return page.evaluate(() => window.linGlsPage.sounds.slice());
}

async function setInput(page, text) {
  await page.$eval("#equations", (field, value) => {
    field.value = value;
  }, text);
}

// Presses "Lösen" and waits until the run has ended or a dialog is open.
async function pressSolve(page) {
  const runs = await page.evaluate(() => window.linGlsPage.runs);
  await page.click("#solve");
  await page.waitForFunction(
    (before) => window.linGlsPage.runs > before || document.getElementById("message").open,
    { timeout: 30000 },
    runs,
  );
  return runs;
}

async function waitRunEnd(page, runsBefore) {
  await page.waitForFunction((before) => window.linGlsPage.runs > before, { timeout: 30000 }, runsBefore);
}

function dialogState(page) {
  return page.evaluate(() => {
    const dialog = document.getElementById("message");
    return {
      open: dialog.open,
      title: document.getElementById("message-title").textContent,
      text: document.getElementById("message-text").textContent,
      // the picture's plain name; the served name carries a hash
      picture: document.getElementById("message-picture").getAttribute("src").replace(/\.[0-9a-f]{12}\./, "."),
      buttons: [...dialog.querySelectorAll("#message-buttons button")].map((button) => button.textContent),
      focused: document.activeElement && document.activeElement.textContent,
    };
  });
}

function assertFieldsAs(actual, json, what) {
  const expected = JSON.parse(json);
  assert.equal(actual.input, expected.input, `${what}: equations field`);
  assert.equal(actual.solutions, expected.solutions, `${what}: solutions field`);
  assert.equal(actual.protocol, expected.protocol, `${what}: calculation field`);
}

// ------------------------------------------------------------ benchmark helpers

// From now on window.longestTask is the longest stretch the page was busy.
function watchLongTasks(page) {
  return page.evaluate(() => {
    window.longestTask = 0;
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.longestTask = Math.max(window.longestTask, entry.duration);
    }).observe({ type: "longtask" });
  });
}

// Solves a text, answering every dialog with Enter; gives the page's record
// of the run.  The field's own layout of a long text is the browser's work
// before the press: the longest task counts from the press on.
async function solveAnsweringEnter(page, input) {
  await setInput(page, input);
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
  await page.evaluate(() => { window.longestTask = 0; });
  const runs = await pressSolve(page);
  // each dialog and the run's end come with a sound
  while (await page.$eval("#message", (dialog) => dialog.open)) {
    const heard = await page.evaluate(() => window.linGlsPage.sounds.length);
    await page.keyboard.press("Enter");
    await page.waitForFunction((before, sounds) => window.linGlsPage.runs > before ||
      window.linGlsPage.sounds.length > sounds, {}, runs, heard);
  }
  await waitRunEnd(page, runs);
  return page.evaluate(() => window.linGlsPage.lastRun);
}

// The resident memory of each renderer process (MiB by process id), from /proc.
async function rendererMiB(browser) {
  const session = await browser.target().createCDPSession();
  const { processInfo } = await session.send("SystemInfo.getProcessInfo");
  await session.detach();
  const sizes = new Map();
  for (const { id } of processInfo.filter((info) => info.type === "renderer")) {
    const status = fs.readFileSync(`/proc/${id}/status`, "utf8").match(/VmRSS:\s+(\d+)/);
    if (status) sizes.set(id, Number(status[1]) / 1024);
  }
  return sizes;
}

// The tab's memory: the renderer process (the page and its worker live in
// one) that grew most since before.
async function grownRendererMiB(browser, before) {
  let grown = -Infinity;
  let size = Number.NaN;
  for (const [id, mib] of await rendererMiB(browser)) {
    const growth = mib - (before.get(id) ?? 0);
    if (growth > grown) [grown, size] = [growth, mib];
  }
  return size;
}

// 26 equations in a to z with 300-digit coefficients.
function wideSystemText() {
  const random = randomGenerator(300);
  const number = () => `${random.between(1, 9)}${Array.from({ length: 299 }, () => random.between(0, 9)).join("")}`;
  const letters = "abcdefghijklmnopqrstuvwxyz".split("");
  return letters.map(() => `${letters.map((letter) => `${number()}${letter}`).join(" + ")} = ${number()}`).join("\n");
}

// ------------------------------------------------------------ groups

const groups = {
  async startup(browser, server) {
    return [
      ["the About picture stays 3 s, then example 4 stands solved", async () => {
        const page = await browser.newPage();
        await page.goto(server.url);
        await page.waitForSelector("#about[open]");
        assert.equal(await page.$eval("#frame", (frame) => frame.hidden), true, "no main window under the picture");
        assert.deepEqual(await page.$$eval("#about .about-line", (lines) => lines.map((line) => line.textContent)),
          ["Lineare Gleichungssysteme", "exakt lösen", `Version ${VERSION}`, AUTHOR]);
        // The link reads as the window shows it; the address itself is encoded.
        assert.deepEqual(await page.$eval("#about .about-link", (link) => [link.textContent, link.href]),
          ["https://de.wikipedia.org/wiki/Gauß-Jordan-Algorithmus",
           "https://de.wikipedia.org/wiki/Gau%C3%9F-Jordan-Algorithmus"]);
        assert.equal(await page.$eval("#about img", (img) => img.complete && img.naturalWidth), 278);
        // 2.5 s after the page showed the picture, not after the checks
        // above, which take a while on a busy two-processor machine.
        const openAt2500 = await page.evaluate(async () => {
          const left = window.linGlsPage.aboutShownAt + 2500 - performance.now();
          await new Promise((resolve) => setTimeout(resolve, Math.max(0, left)));
          return document.getElementById("about").open;
        });
        assert.equal(openAt2500, true, "still open after 2.5 s");
        await page.waitForFunction(() => !document.getElementById("about").open, { timeout: 4000 });
        const closedAfter = await page.evaluate(() => window.linGlsPage.aboutClosedAt - window.linGlsPage.aboutShownAt);
        assert.ok(closedAfter >= 2990 && closedAfter < 6000, `closed after ${closedAfter} ms`);
        await page.waitForFunction(() => window.linGlsPage.runs >= 1);
        assert.equal(await page.$eval("#frame", (frame) => frame.hidden), false);
        assertFieldsAs(await fields(page), cliJson(cli, "", { example: 4 }), "start-up");
        assert.deepEqual(await sounds(page), ["information"]);
        const fontSizes = await page.$$eval("#equations, #solutions, #protocol", (list) =>
          list.map((field) => getComputedStyle(field).fontSize));
        assert.deepEqual(fontSizes, ["16px", "16px", "16px"], "Courier at 12 pt");
        await page.close();
      }],
      ["Enter on the picture's OK brings the main window at once", async () => {
        const page = await browser.newPage();
        await page.goto(server.url);
        await page.waitForSelector("#about[open]");
        const focused = await page.evaluate(() => document.activeElement.textContent);
        assert.equal(focused, "OK");
        const pressed = Date.now();
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => window.linGlsPage.runs >= 1, { timeout: 5000 });
        assert.ok(Date.now() - pressed < 2000, "main window long before the 3 s");
        assert.equal(await page.$eval("#about", (about) => about.open), false);
        assertFieldsAs(await fields(page), cliJson(cli, "", { example: 4 }), "start-up after OK");
        await page.close();
      }],
      ["Info opens the About box until OK, Escape or the close box", async () => {
        const page = await openPage(browser, server.url);
        for (const how of ["ok", "escape", "close"]) {
          await page.click("#info");
          await page.waitForSelector("#about[open]");
          await sleep(3300);
          assert.equal(await page.$eval("#about", (about) => about.open), true, "the Info box does not close by itself");
          if (how === "ok") await page.click("#about [data-ok]");
          if (how === "escape") await page.keyboard.press("Escape");
          if (how === "close") await page.click("#about [data-close]");
          await page.waitForFunction(() => !document.getElementById("about").open, { timeout: 2000 });
        }
        assertFieldsAs(await fields(page), cliJson(cli, "", { example: 4 }), "after Info");
        await page.close();
      }],
      ["every control has its German name for a screen reader", async () => {
        const page = await openPage(browser, server.url);
        const tree = await page.accessibility.snapshot({ interestingOnly: true });
        const named = [];
        const walk = (node) => {
          named.push(`${node.role}:${node.name}`);
          for (const child of node.children || []) walk(child);
        };
        walk(tree);
        for (const expected of [
          "textbox:Gleichungen eingeben", "textbox:Lösungen", "textbox:Rechnung", "button:Lösen", "button:Löschen",
          "button:Beispiel 1", "button:Beispiel 2", "button:Beispiel 3", "button:Beispiel 4", "spinbutton:Schriftgröße",
          "button:Info",
        ]) {
          assert.ok(named.includes(expected), `${expected} in ${named.join(", ")}`);
        }
        assert.equal(await page.$eval("html", (html) => html.lang), "de");
        assert.deepEqual(page.errors, []);
        await page.close();
      }],
    ];
  },

  async examples(browser, server) {
    const cases = [];
    for (const number of [1, 2, 3, 4]) {
      cases.push([`Beispiel ${number}, then Lösen, gives the protocol and solutions of lingls-cli`, async () => {
        const page = await openPage(browser, server.url);
        await page.click(`#example${number}`);
        await page.waitForFunction(() => document.getElementById("protocol").textContent === "");
        const shown = await fields(page);
        const json = JSON.parse(cliJson(cli, "", { example: number }));
        assert.equal(shown.solutions, "");
        assert.equal(shown.protocol, "");
        const soundsBefore = (await sounds(page)).length;
        // keyboard only: focus "Lösen" and press Enter
        await page.focus("#solve");
        const runs = await page.evaluate(() => window.linGlsPage.runs);
        await page.keyboard.press("Enter");
        await waitRunEnd(page, runs);
        assertFieldsAs(await fields(page), JSON.stringify(json), `example ${number}`);
        assert.deepEqual((await sounds(page)).slice(soundsBefore), ["information"]);
        await page.close();
      }]);
    }
    cases.push(["an example only fills the equations; Löschen empties every field", async () => {
      const page = await openPage(browser, server.url);
      await page.click("#example2");
      await page.waitForFunction(() => document.getElementById("solutions").value === "");
      const shown = await fields(page);
      assert.equal(shown.input, "\n 3a + 2z = 4,25 - 5y\n\n - a - 6z = -3 -8y\n\n 2a + 3z = 7y + 3/2\n");
      assert.equal(shown.protocol, "");
      await page.click("#clear");
      assert.deepEqual(await fields(page), { input: "", solutions: "", protocol: "" });
      await page.close();
    }]);
    cases.push(["a system typed with the keyboard is solved as lingls-cli solves it", async () => {
      const page = await openPage(browser, server.url);
      await page.click("#clear");
      await page.focus("#equations");
      const text = "y = 1/2x + 6\ny = 3/2 x - 4";
      await page.keyboard.type(text);
      await page.keyboard.press("Tab"); // the solutions field
      await page.keyboard.press("Tab"); // "Lösen"
      assert.equal(await page.evaluate(() => document.activeElement.id), "solve");
      const runs = await page.evaluate(() => window.linGlsPage.runs);
      await page.keyboard.press("Enter");
      await waitRunEnd(page, runs);
      assertFieldsAs(await fields(page), cliJson(cli, text), "typed system");
      await page.close();
    }]);
    return cases;
  },

  async dialogs(browser, server) {
    return [
      ["a wrong character: the error dialog, Enter on Ok, the failure text", async () => {
        const page = await openPage(browser, server.url);
        await setInput(page, "3A + b = 1");
        const soundsBefore = (await sounds(page)).length;
        const runs = await pressSolve(page);
        const dialog = await dialogState(page);
        assert.deepEqual(dialog, {
          open: true, title: "Gleichungssystem lösen", text: "Unzulässiges Zeichen.", picture: "error.svg",
          buttons: ["Ok"], focused: "Ok",
        });
        assert.deepEqual((await sounds(page)).slice(soundsBefore), ["error"], "the sound comes before the dialog");
        assert.equal((await fields(page)).protocol, "", "nothing in the calculation while the dialog is open");
        await page.keyboard.press("Enter");
        await waitRunEnd(page, runs);
        const shown = await fields(page);
        assert.equal(shown.protocol, FAILURE_TEXT);
        assert.equal(shown.solutions, "");
        assert.equal(shown.input, "3A + b = 1");
        assert.deepEqual((await sounds(page)).slice(soundsBefore), ["error", "error"]);
        await page.close();
      }],
      ["a character outside Windows-1252 is refused and stays as typed; Escape closes the error", async () => {
        const page = await openPage(browser, server.url);
        const text = "x + y = 3\nx − y = 1 ✓"; // U+2212 minus and a check mark
        await setInput(page, text);
        const runs = await pressSolve(page);
        assert.equal((await dialogState(page)).text, "Unzulässiges Zeichen.");
        await page.keyboard.press("Escape");
        await waitRunEnd(page, runs);
        const shown = await fields(page);
        assert.equal(shown.input, text);
        assert.equal(shown.protocol, FAILURE_TEXT);
        await page.close();
      }],
      ["several errors in one run come one after the other, as in lingls-cli", async () => {
        const page = await openPage(browser, server.url);
        const text = "2a + 3b = 1\n4a ++ b = 2\nab + c = 3";
        const expected = JSON.parse(cliJson(cli, text));
        await setInput(page, text);
        const runs = await pressSolve(page);
        const seen = [];
        while (await page.$eval("#message", (dialog) => dialog.open)) {
          seen.push((await dialogState(page)).text);
          await page.click("#message-buttons button");
          await sleep(50);
        }
        await waitRunEnd(page, runs);
        assert.deepEqual(seen, expected.messages.map((message) => message.text));
        assertFieldsAs(await fields(page), JSON.stringify(expected), "several errors");
        await page.close();
      }],
      ["the large-coefficient question answered Ja, Nein and with Escape", async () => {
        const page = await openPage(browser, server.url);
        for (const [how, answer] of [["Ja", "ja"], ["Nein", "nein"], ["Escape", "ja"]]) {
          await setInput(page, LARGE);
          const soundsBefore = (await sounds(page)).length;
          const runs = await pressSolve(page);
          const dialog = await dialogState(page);
          assert.deepEqual(dialog, {
            open: true, title: "Gleichungssystem lösen", text: QUESTION, picture: "warning.svg",
            buttons: ["Ja", "Nein"], focused: "Ja",
          });
          const typed = () => page.$eval("#equations", (field) => [
            field.ariaReadOnly, field.ariaBusy,
            field.dispatchEvent(new InputEvent("beforeinput", { cancelable: true, inputType: "insertText", data: "x" })),
          ]);
          assert.deepEqual(await typed(), ["true", "true", false], "nothing can be typed while the run goes on");
          if (how === "Ja") await page.keyboard.press("Enter");
          if (how === "Nein") {
            await page.keyboard.press("Tab");
            assert.equal(await page.evaluate(() => document.activeElement.textContent), "Nein");
            await page.keyboard.press("Enter");
          }
          if (how === "Escape") await page.keyboard.press("Escape");
          await waitRunEnd(page, runs);
          const expected = JSON.parse(cliJson(cli, LARGE, { answer }));
          assertFieldsAs(await fields(page), JSON.stringify(expected), `question answered ${how}`);
          assert.deepEqual((await sounds(page)).slice(soundsBefore), expected.sounds, `sounds after ${how}`);
          assert.deepEqual(await typed(), [null, null, true]);
        }
        await page.close();
      }],
    ];
  },

  async layout(browser, server) {
    // [name, width, height, zoom]: a zoomed page is as many CSS pixels
    // narrower, with a device pixel ratio as large.
    const screens = [
      ["desktop 1000x700", 1000, 700, 1],
      ["phone 360x640", 360, 640, 1],
      ["1366x768 at 200 %", 1366, 768, 2],
      ["320 CSS pixels", 320, 568, 1],
    ];
    const cases = [];
    for (const [name, width, height, zoom] of screens) {
      cases.push([`${name}: every control and dialog on screen, no sideways scrolling, no axe violation`, async () => {
        const page = await browser.newPage();
        await page.setViewport({ width: Math.round(width / zoom), height: Math.round(height / zoom), deviceScaleFactor: zoom });
        await page.goto(server.url);
        await page.waitForSelector("#about[open]");
        await sleep(200);
        const slug = name.replace(/[^a-z0-9]+/gi, "-");
        await keepScreenshot(page, `${slug}-about`);
        const about = await layoutState(page);
        assert.ok(about.dialog.right <= about.width && about.dialog.left >= 0, `About box inside: ${JSON.stringify(about.dialog)}`);
        assert.ok(about.dialog.bottom <= about.height && about.dialog.top >= 0, "About box within the height");
        assert.deepEqual(await axeViolations(page), [], "About box");
        await page.click("#about [data-ok]");
        await page.waitForFunction(() => window.linGlsPage.runs >= 1, { timeout: 20000 });
        await page.evaluate(() => document.activeElement.blur());
        await keepScreenshot(page, slug);
        const main = await layoutState(page);
        assert.equal(main.sideways, false, "no sideways scrolling");
        for (const control of main.controls) {
          assert.ok(control.left >= 0 && control.right <= main.width + 0.5, `${control.id} inside the width`);
        }
        const [left, right] = main.columns;
        if (main.width >= 700) {
          assert.ok(left.right <= right.left && Math.abs(left.top - right.top) < 1, "two columns side by side");
          assert.ok(Math.abs(right.width - 2 * left.width) < 12, "the calculation twice as wide");
          const bottom = Math.max(...main.controls.map((control) => control.bottom));
          assert.ok(bottom <= main.height, "the whole window on screen");
        } else {
          assert.ok(right.top >= left.bottom, "one column");
          assert.ok(left.width > main.width - 30, "fields of the full width");
        }
        assert.deepEqual(await axeViolations(page), [], "main window");
        for (const [what, text] of [["error", "3A + b = 1"], ["question", LARGE]]) {
          await setInput(page, text);
          const runs = await pressSolve(page);
          await sleep(100);
          await keepScreenshot(page, `${slug}-${what}`);
          const open = await layoutState(page);
          for (const button of open.dialogButtons) {
            assert.ok(button.left >= 0 && button.right <= open.width && button.bottom <= open.height,
              `${what} dialog's buttons on screen`);
          }
          assert.deepEqual(await axeViolations(page), [], `${what} dialog`);
          await page.keyboard.press("Enter");
          await waitRunEnd(page, runs);
        }
        await page.close();
      }]);
    }
    return cases;
  },

  async failures(browser, server) {
    return [
      ["a module out of memory: a German message, and the next run works", async () => {
        const page = await openPage(browser, server.url);
        const [worker] = page.workers();
        // Fill the worker's module until no more memory can be had.
        const taken = await worker.evaluate(async () => {
          const module = await ready;
          let blocks = 0;
          while (module._malloc(32 << 20) !== 0) blocks += 1;
          while (module._malloc(1 << 16) !== 0);
          return blocks;
        });
        assert.ok(taken > 10, `${taken} blocks of 32 MiB`);
        const runs = await pressSolve(page);
        const dialog = await dialogState(page);
        assert.equal(dialog.text, "Die Rechnung ist fehlgeschlagen:\nDer Speicher reicht für diese Rechnung nicht.");
        assert.equal(dialog.picture, "error.svg");
        assert.deepEqual(await axeViolations(page), [], "the failure's dialog");
        await page.keyboard.press("Enter");
        await waitRunEnd(page, runs);
        assert.equal(await page.$eval("#equations", (field) => field.ariaReadOnly), null);
        const again = await pressSolve(page);
        await waitRunEnd(page, again);
        assertFieldsAs(await fields(page), cliJson(cli, "", { example: 4 }), "the run after the failure");
        assert.deepEqual(page.errors, []);
        await page.close();
      }],
      ["a module that cannot be loaded: a German message at start-up", async () => {
        const broken = fs.mkdtempSync(path.join(os.tmpdir(), "lingls-no-module-"));
        fs.cpSync(site, broken, { recursive: true, filter: (file) => !file.endsWith(".wasm") });
        const brokenServer = await serve(broken);
        try {
          const page = await browser.newPage();
          await page.goto(brokenServer.url);
          await page.waitForSelector("#about[open]");
          await page.click("#about [data-ok]");
          await page.waitForSelector("#message[open]", { timeout: 20000 });
          assert.equal((await dialogState(page)).text,
            "Der Rechenteil der Seite lässt sich nicht laden:\nIm Rechenteil ist ein Fehler aufgetreten.");
          await page.close();
        } finally {
          await brokenServer.close();
          fs.rmSync(broken, { recursive: true, force: true });
        }
      }],
      ["an input above 128 MiB is refused with a German message, as lingls-cli refuses it", async () => {
        const page = await openPage(browser, server.url);
        // The page's worker, sent the text the field would hand it (a field
        // that holds 128 MiB takes the browser minutes to lay out).
        const reply = await page.evaluate(async () => {
          const names = await (await fetch("assets.json")).json();
          const worker = new Worker(names["worker.js"]);
          const answer = (message) => new Promise((resolve) => {
            worker.onmessage = (event) => resolve(event.data);
            worker.postMessage(message);
          });
          const tooLarge = await answer({ id: 1, kind: "solve", text: "a".repeat(128 * 2 ** 20 + 1), answer: "ja" });
          const next = await answer({ id: 2, kind: "solve", text: "x + y = 3\nx - y = 1", answer: "ja" });
          worker.terminate();
          return { tooLarge: tooLarge.error, next: next.result.solutions };
        });
        assert.deepEqual(reply, {
          tooLarge: "Die Eingabe ist zu groß: mehr als 128 MiB werden nicht gelesen.",
          next: JSON.parse(cliJson(cli, "x + y = 3\nx - y = 1")).solutions,
        });
        await page.close();
      }],
      ["a NUL in the field is refused as lingls-cli refuses it", async () => {
        const page = await openPage(browser, server.url);
        const text = "x + y = 3\nx - y = 1\u0000\nx + 2y = 7";
        await setInput(page, text);
        const runs = await pressSolve(page);
        const expected = JSON.parse(cliJson(cli, text));
        assert.equal((await dialogState(page)).text, expected.messages[0].text);
        await page.keyboard.press("Enter");
        await waitRunEnd(page, runs);
        assertFieldsAs(await fields(page), JSON.stringify(expected), "a NUL");
        await page.close();
      }],
    ];
  },

  async fonts(browser, server) {
    const sizes = (page) =>
      page.$$eval("#equations, #solutions, #protocol", (list) => list.map((field) => getComputedStyle(field).fontSize));
    const setSize = (page, value) =>
      page.$eval("#font-size", (control, text) => {
        control.value = text;
      }, value);
    return [
      ["the font size is taken at the next command, within 12 to 36", async () => {
        const page = await openPage(browser, server.url);
        await setSize(page, "20");
        assert.deepEqual(await sizes(page), ["16px", "16px", "16px"], "not at once");
        await page.click("#clear");
        const px20 = `${(20 * 4) / 3}px`;
        assert.deepEqual((await sizes(page)).map((size) => `${Number.parseFloat(size).toFixed(4)}`),
          [px20, px20, px20].map((size) => Number.parseFloat(size).toFixed(4)));
        await setSize(page, "30");
        await page.click("#info");
        await page.waitForSelector("#about[open]");
        await page.keyboard.press("Escape");
        await page.waitForFunction(() => !document.getElementById("about").open);
        assert.equal(Number.parseFloat((await sizes(page))[0]).toFixed(2), ((20 * 4) / 3).toFixed(2), "Info keeps 20");
        await setSize(page, "50");
        await page.click("#example1");
        await page.waitForFunction(() => document.getElementById("equations").value.includes("1/2x"));
        assert.deepEqual(await sizes(page), ["48px", "48px", "48px"], "50 counts as 36");
        await setSize(page, "");
        const runs = await pressSolve(page);
        await waitRunEnd(page, runs);
        assert.deepEqual(await sizes(page), ["16px", "16px", "16px"], "no number counts as 12");
        await setSize(page, "3");
        await page.click("#example4");
        await page.waitForFunction(() => document.getElementById("solutions").value === "");
        assert.deepEqual(await sizes(page), ["16px", "16px", "16px"], "3 counts as 12");
        // A decimal number is rounded, as the window rounds it.
        for (const [typed, points] of [["20.6", 21], ["20.4", 20], ["35.5", 36], ["11.5", 12]]) {
          await setSize(page, typed);
          await page.click("#clear");
          assert.equal(Number.parseFloat((await sizes(page))[0]).toFixed(2), ((points * 4) / 3).toFixed(2), typed);
        }
        await page.close();
      }],
      ["with 24 px as the browser's font size, everything grows with it", async () => {
        const page = await browser.newPage();
        const session = await page.createCDPSession();
        await session.send("Page.setFontSizes", { fontSizes: { standard: 24, fixed: 24 } });
        await page.goto(server.url);
        await page.click("#about [data-ok]");
        await page.waitForFunction(() => window.linGlsPage.runs >= 1, { timeout: 20000 });
        assert.deepEqual(await sizes(page), ["24px", "24px", "24px"], "12 pt is the user's size");
        assert.equal(await page.$eval("#solve", (button) => getComputedStyle(button).fontSize), "19.5px");
        await setSize(page, "24");
        await page.click("#clear");
        assert.deepEqual(await sizes(page), ["48px", "48px", "48px"], "the control still scales the fields");
        assert.equal(await page.$eval("label[for=font-size]", (label) => label.textContent), "Schriftgröße");
        assert.deepEqual(await axeViolations(page), [], "at 24 px");
        await page.close();
      }],
      ["the calculation at 36 points is still the whole protocol, scrollable both ways", async () => {
        const page = await openPage(browser, server.url);
        await setSize(page, "36");
        const runs = await pressSolve(page);
        await waitRunEnd(page, runs);
        assertFieldsAs(await fields(page), cliJson(cli, "", { example: 4 }), "example 4 at 36 pt");
        const box = await page.$eval("#protocol", (field) => ({
          width: field.scrollWidth > field.clientWidth,
          height: field.scrollHeight > field.clientHeight,
        }));
        assert.deepEqual(box, { width: true, height: true });
        await page.close();
      }],
    ];
  },

  async large(browser, server) {
    const text = randomSystemText(26, 2024);
    return [
      ["26 equations: the whole protocol, a page that answers, select-all and copy", async () => {
        const page = await openPage(browser, server.url);
        const context = browser.defaultBrowserContext();
        await context.overridePermissions(server.url.replace(/\/$/, ""), ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
        await setInput(page, text);
        await watchLongTasks(page);
        const runs = await pressSolve(page);
        // The exact numbers grow past what the printout shows well: the
        // question comes, and "Ja" goes on.
        const question = await page.$eval("#message", (dialog) => dialog.open);
        if (question) {
          assert.equal((await dialogState(page)).text, QUESTION);
          await page.keyboard.press("Enter");
        }
        await waitRunEnd(page, runs);
        const run = await page.evaluate(() => window.linGlsPage.lastRun);
        const longestTask = await page.evaluate(() => window.longestTask);
        // How long a key typed right afterwards takes to show.
        await page.focus("#equations");
        const keyMs = await page.evaluate(() => new Promise((resolve) => {
          const field = document.getElementById("equations");
          const started = performance.now();
          field.addEventListener("input", () => requestAnimationFrame(() => resolve(performance.now() - started)), { once: true });
          field.setRangeText("x", field.value.length, field.value.length, "end");
          field.dispatchEvent(new InputEvent("input", { bubbles: true }));
        }));
        const scrollMs = await page.evaluate(() => new Promise((resolve) => {
          const field = document.getElementById("protocol");
          const started = performance.now();
          field.scrollTop = field.scrollHeight;
          requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - started), 0));
        }));
        const expected = JSON.parse(cliJson(cli, text));
        assert.ok(expected.solved && expected.protocol.length > 10e6, "a solvable system with a long protocol");
        const shown = await fields(page);
        assert.equal(shown.protocol.length, expected.protocol.length);
        assert.ok(shown.protocol === expected.protocol, "the protocol of lingls-cli");
        assert.equal(shown.solutions, expected.solutions);
        // select-all and copy give the whole protocol
        await page.focus("#protocol");
        await page.keyboard.down("Control");
        await page.keyboard.press("KeyA");
        await page.keyboard.up("Control");
        const copyMs = await page.evaluate(() => {
          const started = performance.now();
          document.execCommand("copy");
          return performance.now() - started;
        });
        const copied = await page.evaluate(() => navigator.clipboard.readText());
        assert.equal(copied.length, expected.protocol.length, "the whole protocol copied");
        assert.ok(copied === expected.protocol);
        const mib = (Buffer.byteLength(expected.protocol) / 2 ** 20).toFixed(1);
        console.log(`benchmark: 26 equations, protocol ${mib} MiB: Lösen to protocol shown ` +
          `${(run.totalMs - run.dialogMs).toFixed(0)} ms${question ? " besides the time the question stood open" : ""} ` +
          `(calculation in the worker ${run.calculationMs.toFixed(0)} ms, showing it ${run.renderMs.toFixed(0)} ms); ` +
          `longest busy stretch of the page ${longestTask.toFixed(0)} ms; a key typed afterwards shows after ` +
          `${keyMs.toFixed(0)} ms; scrolling to the end ${scrollMs.toFixed(0)} ms; copying the whole protocol ${copyMs.toFixed(0)} ms ` +
          "(target: protocol shown and page answering within 1000 ms)");
        await page.close();
      }],
      ["benchmark figures: 26 equations five times, large pastes, 300-digit numbers", async () => {
        const page = await openPage(browser, server.url);
        await watchLongTasks(page);
        const [worker] = page.workers();
        const wasmMiB = () => worker.evaluate(async () => (await ready).HEAPU8.length / 2 ** 20);
        const renderersBefore = await rendererMiB(browser).catch(() => new Map());
        const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
        const shown = [];
        const inWorker = [];
        for (let i = 0; i < 5; i += 1) {
          const run = await solveAnsweringEnter(page, text);
          shown.push(run.totalMs - run.dialogMs);
          inWorker.push(run.calculationMs);
        }
        const longest26 = await page.evaluate(() => window.longestTask);
        const wasmAfter26 = await wasmMiB();
        const session = await page.createCDPSession();
        const jsHeap = (await session.send("Runtime.getHeapUsage")).usedSize / 2 ** 20;
        const tabBeforeCollection = await grownRendererMiB(browser, renderersBefore).catch(() => Number.NaN);
        for (const target of [session, worker.client]) await target.send("HeapProfiler.collectGarbage");
        await session.detach();
        await sleep(500);
        const tab = await grownRendererMiB(browser, renderersBefore).catch(() => Number.NaN);
        const wideRun = await solveAnsweringEnter(page, wideSystemText());
        const wasmAfterWide = await wasmMiB();
        const pastes = [];
        for (const megabytes of [1, 10]) {
          const line = "x + y = 3\n";
          const run = await solveAnsweringEnter(page, line.repeat(Math.ceil((megabytes * 1e6) / line.length)));
          const longest = await page.evaluate(() => window.longestTask);
          pastes.push(`${megabytes} MB: the page's own work ${(run.pageMs / megabytes).toFixed(0)} ms per MB, ` +
            `longest task ${longest.toFixed(0)} ms`);
        }
        console.log(`benchmark: 26 equations, Lösen to protocol shown: median ${median(shown).toFixed(0)} ms ` +
          `(${shown.map((ms) => ms.toFixed(0)).join(", ")}; target 250), the worker's part median ` +
          `${median(inWorker).toFixed(0)} ms (target 160), longest main-thread task ${longest26.toFixed(0)} ms ` +
          `(target below 50, each run), wasm memory ${wasmAfter26.toFixed(0)} MiB (target 40), JS heap of the page ` +
          `${jsHeap.toFixed(0)} MiB, the tab's resident memory ${tabBeforeCollection.toFixed(0)} MiB, ` +
          `${tab.toFixed(0)} MiB once its garbage is collected (target 270)`);
        console.log(`benchmark: pastes of ${pastes.join("; ")} (target 50 ms per MB)`);
        console.log(`benchmark: 26 equations of 300-digit numbers: ${wideRun.protocolLength} characters of protocol, ` +
          `wasm memory afterwards ${wasmAfterWide.toFixed(0)} MiB`);
        await page.close();
      }],
    ];
  },

  // Build A is served and visited; then build B is served in its place, as
  // python3 -m http.server serves (no Cache-Control): a new tab and a reload
  // of the old one must show B in every file, never A or a mix.
  async update(browser) {
    const [cmake, script, siteSources, res, moduleDir, ...pageData] = stampArgs;
    const work = fs.mkdtempSync(path.join(os.tmpdir(), "lingls-update-"));
    const build = (name) => {
      const sources = path.join(work, `${name}-sources`);
      fs.cpSync(siteSources, sources, { recursive: true });
      const mark = (file, text) => fs.appendFileSync(path.join(sources, file), text);
      mark("app.js", `\nwindow.linGlsBuild = "${name}";\n`);
      mark("worker.js", `\nself.linGlsBuild = "${name}";\n`);
      mark("style.css", `\n:root { --lingls-build: "${name}"; }\n`);
      const index = path.join(sources, "index.html");
      fs.writeFileSync(index, fs.readFileSync(index, "utf8").replace("</head>", `<meta name="lingls-build" content="${name}">\n</head>`));
      const out = path.join(work, name);
      const run = spawnSync(cmake, [`-DSITE_DIR=${sources}`, `-DRES_DIR=${res}`, `-DMODULE_DIR=${moduleDir}`,
        `-DOUT_DIR=${out}`, ...pageData, "-P", script], { encoding: "utf8" });
      assert.equal(run.status, 0, run.stderr);
      return out;
    };
    const builds = { A: build("A"), B: build("B") };
    const server = await serve(builds.A, { plain: true });
    const seen = async (page) => {
      await page.waitForFunction(() => window.linGlsPage && window.linGlsPage.runs >= 1, { timeout: 20000 });
      const [worker] = page.workers();
      return {
        page: await page.$eval("meta[name=lingls-build]", (meta) => meta.content),
        script: await page.evaluate(() => window.linGlsBuild),
        style: await page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue("--lingls-build").trim()),
        worker: await worker.evaluate(() => self.linGlsBuild),
      };
    };
    const everywhere = (name) => ({ page: name, script: name, style: `"${name}"`, worker: name });
    const visit = async (page) => {
      await page.waitForSelector("#about[open]");
      await page.click("#about [data-ok]");
      return seen(page);
    };
    return [
      ["after a new build is served, a new tab and a reload show the new build, whole", async () => {
        try {
          const first = await browser.newPage();
          await first.goto(server.url);
          assert.deepEqual(await visit(first), everywhere("A"));
          await first.waitForFunction(() => Boolean(navigator.serviceWorker.controller), { timeout: 15000 });
          await first.reload();
          assert.deepEqual(await visit(first), everywhere("A"), "build A from its service worker");
          server.setFolder(builds.B);
          const second = await browser.newPage();
          await second.goto(server.url);
          assert.deepEqual(await visit(second), everywhere("B"), "a new tab");
          await first.bringToFront();
          await first.reload();
          assert.deepEqual(await visit(first), everywhere("B"), "a reload");
          await first.close();
          await second.close();
        } finally {
          await server.close();
          fs.rmSync(work, { recursive: true, force: true });
        }
      }],
    ];
  },

  async print(browser, server) {
    return [
      ["printing gives the input, the solutions and the whole protocol, without buttons or dialogs", async () => {
        const pdftotext = spawnSync("pdftotext", ["-v"]);
        skipUnless(!pdftotext.error, "pdftotext (poppler-utils) is not installed");
        const page = await openPage(browser, server.url);
        const expected = JSON.parse(cliJson(cli, "", { example: 4 }));
        const file = path.join(os.tmpdir(), `lingls-print-${process.pid}.pdf`);
        try {
          await page.pdf({ path: file, format: "A4" });
          const text = spawnSync("pdftotext", ["-layout", file, "-"], { encoding: "utf8" }).stdout;
          const words = (lines) => lines.map((line) => line.trim().split(/\s+/).join(" ")).filter((line) => line !== "");
          const printed = words(text.split("\n"));
          // the last printout's matrix: the rows just before the closing words
          const protocolLines = expected.protocol.split("\n");
          const end = protocolLines.findIndex((line) => line.startsWith("In der letzten Spalte"));
          const matrix = words(protocolLines.slice(0, end)).filter((line) => /^[-\d ]+$/.test(line)).slice(-6);
          assert.equal(matrix.length, 6, "six rows of the last printout");
          const at = printed.findIndex((line, index) => matrix.every((row, k) => printed[index + k] === row));
          assert.ok(at !== -1, `the last matrix in the printout:\n${matrix.join("\n")}`);
          for (const solution of ["a = 1", "f = 6"]) assert.ok(printed.includes(solution), solution);
          for (const line of words(expected.input.split("\n"))) assert.ok(printed.includes(line), `the input line ${line}`);
          for (const absent of ["Beispiel 1", "Lösen Löschen", `Version ${VERSION}`]) {
            assert.ok(!text.includes(absent), `no ${absent} in the printout`);
          }
        } finally {
          fs.rmSync(file, { force: true });
        }
        await page.close();
      }],
    ];
  },

  async offline(browser, server) {
    return [
      ["the page installs as an app: a valid manifest and a service worker", async () => {
        const page = await openPage(browser, server.url);
        await page.waitForFunction(() => Boolean(navigator.serviceWorker.controller), { timeout: 15000 });
        const session = await page.createCDPSession();
        const manifest = await session.send("Page.getAppManifest");
        assert.deepEqual(manifest.errors, []);
        const data = JSON.parse(manifest.data);
        assert.equal(data.lang, "de");
        assert.equal(data.id, "./");
        assert.ok(data.icons.some((icon) => icon.purpose === "maskable"), "a maskable icon");
        assert.deepEqual(data.screenshots.map((shot) => shot.form_factor), ["wide", "narrow"]);
        for (const file of [...data.icons, ...data.screenshots].map((entry) => entry.src)) {
          const response = await fetch(new URL(file, server.url));
          assert.equal(response.status, 200, file);
        }
        assert.deepEqual((await session.send("Page.getInstallabilityErrors")).installabilityErrors, []);
        await page.close();
      }],
      ["after the first visit the page works with the network cut off", async () => {
        const page = await openPage(browser, server.url);
        await page.waitForFunction(async () => {
          const registration = await navigator.serviceWorker.ready;
          return Boolean(registration.active && navigator.serviceWorker.controller);
        }, { timeout: 15000 }).catch(async () => {
          await page.reload(); // the first visit installs; from the next load on the worker serves
          await page.waitForFunction(() => Boolean(navigator.serviceWorker.controller), { timeout: 15000 });
        });
        await server.close();
        await page.setOfflineMode(true);
        await page.reload();
        await page.waitForSelector("#about[open]");
        await page.click("#about [data-ok]");
        await page.waitForFunction(() => window.linGlsPage.runs >= 1, { timeout: 20000 });
        assertFieldsAs(await fields(page), cliJson(cli, "", { example: 4 }), "offline start-up");
        await setInput(page, "3A + b = 1");
        const runs = await pressSolve(page);
        assert.equal((await dialogState(page)).picture, "error.svg");
        assert.equal(await page.$eval("#message-picture", (img) => img.complete && img.naturalWidth), 48);
        await page.keyboard.press("Enter");
        await waitRunEnd(page, runs);
        assert.equal((await fields(page)).protocol, FAILURE_TEXT);
        await page.close();
      }],
    ];
  },
};

assert.ok(groups[group], `unknown group ${group}`);
const server = await serve(site);
const browser = await launchBrowser(puppeteer, chromium);
let ok = false;
try {
  ok = await runCases(await groups[group](browser, server));
} finally {
  await browser.close();
  await server.close();
}
process.exit(ok ? 0 : 1);
