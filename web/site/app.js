// The LinGls web page: the commands of the desktop window, its message and
// About dialogs and its sounds, around the calculation that runs as
// WebAssembly in a worker (worker.js).
"use strict";

(() => {
  const $ = (id) => document.getElementById(id);
  const frame = $("frame");
  const equations = $("equations");
  const solutions = $("solutions");
  const fontSize = $("font-size");
  const status = $("status");

  // What the page did last, for anyone who wants to look (the tests do):
  // the sounds in order and the timings of the last run.
  const record = { sounds: [], lastRun: null, started: false, runs: 0 };
  window.linGlsPage = record;

  // ------------------------------------------------------------ the worker

  // The worker starts a fresh module after any failure of the module; a
  // worker that fails itself is replaced by a new one at the next call.
  let worker = null;
  let nextCallId = 1;
  const pendingCalls = new Map();
  function startWorker() {
    worker = new Worker("@worker.js@");
    worker.onmessage = (event) => {
      const call = pendingCalls.get(event.data.id);
      if (!call) return;
      pendingCalls.delete(event.data.id);
      if (event.data.error) call.reject(new Error(event.data.error));
      else call.resolve(event.data);
    };
    worker.onerror = (event) => {
      event.preventDefault();
      for (const call of pendingCalls.values()) call.reject(new Error("Im Rechenteil ist ein Fehler aufgetreten."));
      pendingCalls.clear();
      worker.terminate();
      worker = null;
    };
  }
  function callWorker(kind, data = {}) {
    if (worker === null) startWorker();
    return new Promise((resolve, reject) => {
      const id = nextCallId++;
      pendingCalls.set(id, { resolve, reject });
      worker.postMessage({ id, kind, ...data });
    });
  }
  const examplesReady = callWorker("examples").then((reply) => reply.examples);

  // ------------------------------------------------------------ Windows-1252
  //
  // The calculation works on Windows-1252 text; every other character reads
  // as a byte that it refuses ("Unzulässiges Zeichen.").  The run's input
  // comes back with those characters as typed; one that the page's text
  // encoding already made U+FFFD (a lone surrogate) comes back as U+FFFD.  A
  // field whose text reads the same as the run's text keeps what the user
  // typed.

  // Every character outside Windows-1252 (a character beyond U+FFFF counts
  // once); the code page's five undefined bytes are none of its characters.
  const OUTSIDE_CP1252 = /[^\u0000-\u007F\u00A0-\u00FF€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ]/gu;
  function asCalculationReadsIt(text) {
    return text.replace(OUTSIDE_CP1252, "\uFFFD");
  }
  function setInputKeepingTyped(text) {
    if (equations.value !== text && asCalculationReadsIt(equations.value) !== text) equations.value = text;
  }

  // ------------------------------------------------------------ fonts

  // The font size control as the window reads it: blanks around the number
  // are ignored, a decimal number («20.6», «20,6») is rounded, a number
  // outside the bounds counts as the nearer one, anything that is no number
  // as the smallest size.
  const MIN_FONT_SIZE = @limits.minFieldFontSize@;
  const MAX_FONT_SIZE = @limits.maxFieldFontSize@;
  function fontSizeValue() {
    const text = fontSize.value.trim();
    if (!/^[+-]?(\d+[.,]?\d*|[.,]\d+)$/.test(text)) return MIN_FONT_SIZE;
    const value = Math.round(Math.abs(Number(text.replace(",", ".")))) * (text.startsWith("-") ? -1 : 1);
    return Math.min(MAX_FONT_SIZE, Math.max(MIN_FONT_SIZE, value));
  }

  // The three fields get the fixed-width font at the chosen size; the window
  // does this at every command, never when the size changes.  12 points are
  // the browser's default size (16 px unless the user chose another), so the
  // sizes follow the user's setting.
  function setFieldFonts() {
    const points = fontSizeValue();
    for (const field of [equations, solutions, protocol.element]) field.style.fontSize = `${points / 12}rem`;
    protocol.fontChanged();
  }

  // ------------------------------------------------------------ protocol field
  //
  // A protocol can have many megabytes.  It is shown as blocks of lines that
  // the browser lays out only when they scroll into view; each block carries
  // its size beforehand.  Select-all (Ctrl+A in the field) marks the whole
  // protocol and copying then gives the whole text without laying it out.

  const protocol = (() => {
    const element = $("protocol");
    const content = element.querySelector(".protocol-content");
    // The blocks hold the only copy of the protocol: the page keeps no
    // second one of many megabytes.
    const wholeText = () => Array.from(content.children, (block) => block.textContent).join("");
    let layout = null;
    let lineHeight = 0;
    let characterWidth = 0;
    let allSelected = false;

    function measure() {
      const probe = document.createElement("span");
      probe.textContent = "M".repeat(100);
      probe.style.position = "absolute";
      probe.style.visibility = "hidden";
      element.appendChild(probe);
      const box = probe.getBoundingClientRect();
      element.removeChild(probe);
      const fontPixels = Number.parseFloat(getComputedStyle(element).fontSize);
      lineHeight = Math.ceil(fontPixels * 1.2);
      characterWidth = box.width / 100;
      element.style.lineHeight = `${lineHeight}px`;
    }

    function sizeBlocks() {
      if (!layout) return;
      const width = Math.ceil(layout.longest * characterWidth) + 2;
      content.style.width = `${width}px`;
      const blocks = content.children;
      for (let i = 0; i < blocks.length; i += 1) {
        blocks[i].style.containIntrinsicSize = `${width}px ${layout.lineCounts[i] * lineHeight}px`;
      }
    }

    function selectAll(on) {
      allSelected = on;
      element.classList.toggle("all-selected", on);
    }

    element.addEventListener("keydown", (event) => {
      if ((event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === "a") {
        event.preventDefault();
        window.getSelection().removeAllRanges();
        selectAll(true);
      }
    });
    element.addEventListener("mousedown", () => selectAll(false));
    document.addEventListener("copy", (event) => {
      if (allSelected && document.activeElement === element) {
        event.clipboardData.setData("text/plain", wholeText());
        event.preventDefault();
      }
    });
    // Typing into the calculation changes nothing.
    element.addEventListener("beforeinput", (event) => event.preventDefault());

    return {
      element,
      fontChanged() {
        measure();
        sizeBlocks();
      },
      set(newText, newLayout) {
        selectAll(false);
        layout = newLayout;
        const fragment = document.createDocumentFragment();
        const { starts } = newLayout;
        for (let i = 0; i < starts.length; i += 1) {
          const span = document.createElement("span");
          span.className = "protocol-block";
          span.textContent = newText.slice(starts[i], i + 1 < starts.length ? starts[i + 1] : newText.length);
          fragment.appendChild(span);
        }
        content.replaceChildren(fragment);
        element.scrollTop = 0;
        element.scrollLeft = 0;
        sizeBlocks();
      },
      clear() {
        this.set("", { starts: [], lineCounts: [], longest: 0 });
      },
    };
  })();

  // ------------------------------------------------------------ sounds
  //
  // Two short tones made in the page: a bright two-note chime for
  // information, a low falling buzz for an error.

  let audio = null;
  function playSound(kind) {
    record.sounds.push(kind);
    try {
      audio ??= new AudioContext();
      if (audio.state === "suspended") audio.resume().catch(() => {});
      const start = audio.currentTime + 0.01;
      const notes = kind === "error"
        ? [{ type: "square", from: 330, to: 220, at: 0, length: 0.28, volume: 0.08 }]
        : [
            { type: "sine", from: 880, to: 880, at: 0, length: 0.12, volume: 0.2 },
            { type: "sine", from: 1320, to: 1320, at: 0.11, length: 0.18, volume: 0.2 },
          ];
      for (const note of notes) {
        const oscillator = audio.createOscillator();
        const gain = audio.createGain();
        oscillator.type = note.type;
        oscillator.frequency.setValueAtTime(note.from, start + note.at);
        oscillator.frequency.linearRampToValueAtTime(note.to, start + note.at + note.length);
        gain.gain.setValueAtTime(0.0001, start + note.at);
        gain.gain.exponentialRampToValueAtTime(note.volume, start + note.at + 0.015);
        gain.gain.exponentialRampToValueAtTime(0.0001, start + note.at + note.length);
        oscillator.connect(gain).connect(audio.destination);
        oscillator.start(start + note.at);
        oscillator.stop(start + note.at + note.length + 0.02);
      }
    } catch {
      // No sound on this device: nothing else depends on it.
    }
  }

  // ------------------------------------------------------------ dialogs

  // The message dialog: error mode with "Ok", question mode with "Ja" and
  // "Nein".  Resolves with "ok", "ja", "nein", or "geschlossen" for the close
  // box and Escape (which in question mode counts as "Ja").
  const messageDialog = $("message");
  // Both pictures are loaded now: a page left open keeps working after a
  // newer build, whose store no longer holds this build's files, took over.
  const PICTURES = { error: "@error.svg@", question: "@warning.svg@" };
  const loadedPictures = Object.values(PICTURES).map((source) => {
    const image = new Image();
    image.src = source;
    return image;
  });
  messageDialog.loadedPictures = loadedPictures; // kept as long as the page
  function showMessage(mode, text) {
    return new Promise((resolve) => {
      const buttons = $("message-buttons");
      const picture = $("message-picture");
      picture.src = PICTURES[mode];
      picture.alt = mode === "error" ? "Fehler" : "Frage";
      messageDialog.setAttribute("role", mode === "error" ? "alertdialog" : "dialog");
      $("message-text").textContent = text;
      const labels = mode === "error" ? [["Ok", "ok"]] : [["Ja", "ja"], ["Nein", "nein"]];
      buttons.replaceChildren();
      let answer = "geschlossen";
      labels.forEach(([label, value], index) => {
        const button = document.createElement("button");
        button.type = "button";
        button.textContent = label;
        button.dataset.answer = value;
        if (index === 0) button.autofocus = true;
        button.addEventListener("click", () => {
          answer = value;
          messageDialog.close();
        });
        buttons.appendChild(button);
      });
      messageDialog.querySelector("[data-close]").onclick = () => messageDialog.close();
      messageDialog.addEventListener(
        "close",
        () => resolve(mode === "error" ? "ok" : answer),
        { once: true },
      );
      messageDialog.showModal();
    });
  }

  // The About box; with autoCloseMs above 0 it closes itself after that time.
  const aboutDialog = $("about");
  function showAbout(autoCloseMs) {
    return new Promise((resolve) => {
      let timer = 0;
      if (autoCloseMs > 0) timer = setTimeout(() => aboutDialog.close(), autoCloseMs);
      aboutDialog.querySelector("[data-ok]").onclick = () => aboutDialog.close();
      aboutDialog.querySelector("[data-close]").onclick = () => aboutDialog.close();
      aboutDialog.addEventListener(
        "close",
        () => {
          clearTimeout(timer);
          resolve();
        },
        { once: true },
      );
      aboutDialog.showModal();
    });
  }

  // ------------------------------------------------------------ the run

  // During a run nothing can be typed, as in the window: the run's end
  // rewrites the input field, which would lose what was typed meanwhile.
  // The field is made read-only by refusing every edit rather than through
  // its readonly property, which makes the browser lay out the whole text
  // anew (a third of a second for a megabyte) at the start and the end of
  // every run.
  let busy = false;
  function setBusy(on) {
    busy = on;
    for (const field of [equations, protocol.element]) {
      if (on) field.setAttribute("aria-busy", "true");
      else field.removeAttribute("aria-busy");
    }
    if (on) equations.setAttribute("aria-readonly", "true");
    else equations.removeAttribute("aria-readonly");
  }
  equations.addEventListener("beforeinput", (event) => {
    if (busy) event.preventDefault();
  });
  // The text and the answer to the question of the run on show, for "Als
  // LaTeX speichern"; null while the fields show no run.
  let shownRun = null;
  const saveLatex = $("save-latex");
  function showRun(run) {
    shownRun = run;
    saveLatex.disabled = run === null;
  }

  function announce(text) {
    status.textContent = text;
  }

  // Calculate: the text goes to the worker, which answers the question "Ja"
  // beforehand.  The messages are then shown in order; if the question comes
  // and the user says "Nein", the run as it goes with "Nein" replaces it (up
  // to the question both runs are the same).
  async function calculate(text) {
    const clicked = performance.now();
    // the page's own share of the main thread, besides the worker's
    let pageMs = 0;
    const onPage = (step) => {
      const from = performance.now();
      const value = step();
      pageMs += performance.now() - from;
      return value;
    };
    setBusy(true);
    announce("Rechnung läuft …");
    try {
      let reply = await onPage(() => callWorker("solve", { text, answer: "ja" }));
      let answered = "ja";
      let result = reply.result;
      let dialogMs = 0;
      const waitFor = async (answer) => {
        const opened = performance.now();
        const value = await answer;
        dialogMs += performance.now() - opened;
        return value;
      };
      onPage(() => setInputKeepingTyped(result.input));
      for (let i = 0; i < result.messages.length; i += 1) {
        const message = result.messages[i];
        if (message.kind === "question") {
          const withNo = callWorker("solve", { text, answer: "nein" });
          withNo.catch(() => {});
          playSound("information");
          const answer = await waitFor(showMessage("question", message.text));
          if (answer === "nein") {
            reply = await withNo;
            result = reply.result;
            answered = "nein";
          }
        } else {
          playSound("error");
          await waitFor(showMessage("error", message.text));
        }
      }
      // a system that is not solvable shows its solution set there
      solutions.value = result.solution_set ? result.solution_set.text : result.solutions;
      showRun({ text, answer: answered });
      const shown = performance.now();
      onPage(() => protocol.set(result.protocol, reply.layout));
      playSound(result.sounds[result.sounds.length - 1]);
      announce(result.solved ? "Gelöst." : "Das Gleichungssystem kann nicht gelöst werden.");
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
      record.lastRun = {
        solved: result.solved,
        calculationMs: reply.milliseconds,
        totalMs: performance.now() - clicked,
        // the time the user took to answer the dialogs, included in totalMs
        dialogMs,
        renderMs: performance.now() - shown,
        pageMs,
        protocolLength: result.protocol.length,
      };
    } catch (error) {
      playSound("error");
      await showMessage("error", `Die Rechnung ist fehlgeschlagen:\n${error.message}`);
    } finally {
      setBusy(false);
      record.runs += 1;
    }
  }

  // ------------------------------------------------------------ commands

  function onSolve() {
    showRun(null);
    solutions.value = "";
    protocol.clear();
    const text = equations.value;
    setFieldFonts();
    return calculate(text);
  }

  async function onExample(number) {
    const examples = await examplesReady;
    setFieldFonts();
    equations.value = examples[number - 1];
    showRun(null);
    solutions.value = "";
    protocol.clear();
  }

  function onClear() {
    setFieldFonts();
    equations.value = "";
    showRun(null);
    solutions.value = "";
    protocol.clear();
  }

  // The run on show once more, as a LaTeX document with the check, saved
  // as a file.
  async function onSaveLatex() {
    if (shownRun === null) return;
    try {
      const reply = await callWorker("latex", shownRun);
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob([reply.latex], { type: "application/x-tex;charset=utf-8" }));
      link.download = "rechnung.tex";
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    } catch (error) {
      playSound("error");
      await showMessage("error", `Das LaTeX-Dokument ist fehlgeschlagen:\n${error.message}`);
    }
  }

  function command(handler) {
    return () => {
      if (busy || !record.started) return;
      handler();
    };
  }

  $("solve").addEventListener("click", command(onSolve));
  $("clear").addEventListener("click", command(onClear));
  saveLatex.addEventListener("click", command(onSaveLatex));
  for (const number of [1, 2, 3, 4]) $(`example${number}`).addEventListener("click", command(() => onExample(number)));
  $("info").addEventListener("click", command(() => showAbout(0)));

  // A text field prints only the part it shows: the printout takes a copy
  // of each whole text instead.
  window.addEventListener("beforeprint", () => {
    for (const copy of document.querySelectorAll(".print-copy")) copy.textContent = $(copy.dataset.printOf).value;
  });
  window.addEventListener("afterprint", () => {
    for (const copy of document.querySelectorAll(".print-copy")) copy.textContent = "";
  });

  // ------------------------------------------------------------ start-up

  async function start() {
    setFieldFonts();
    record.aboutShownAt = performance.now();
    await showAbout(@limits.startupPictureMs@);
    record.aboutClosedAt = performance.now();
    frame.hidden = false;
    setFieldFonts();
    equations.focus();
    let examples;
    try {
      examples = await examplesReady;
    } catch (error) {
      playSound("error");
      await showMessage("error", `Der Rechenteil der Seite lässt sich nicht laden:\n${error.message}`);
      return;
    }
    record.started = true;
    equations.value = examples[3];
    await calculate(equations.value);
  }

  if ("serviceWorker" in navigator && window.isSecureContext) {
    navigator.serviceWorker.register("sw.js").catch(() => {});
  }
  start();
})();
