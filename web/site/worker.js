// The calculation runs here, away from the page, so that the page never
// freezes: a long system takes a noticeable time and gives a protocol of many
// megabytes.  The worker also cuts the protocol into blocks of lines for the
// page's protocol field.
"use strict";

importScripts("lingls.js");

const LINES_PER_BLOCK = 200;

// How the large-coefficient question is answered in a run.
const ANSWERS = { ja: 0, nein: 1, geschlossen: 2 };

const ready = createLinGls();

function takeText(module, pointer) {
  if (pointer === 0) throw new Error("Kein Speicher mehr für die Rechnung.");
  const text = module.UTF8ToString(pointer);
  module._lingls_free(pointer);
  return text;
}

// A run of the text through one of the module's functions (lingls_solve,
// lingls_latex), which returns a text.
function runText(module, run, text, answer) {
  const size = module.lengthBytesUTF8(text) + 1;
  const input = module._malloc(size);
  if (input === 0) throw new Error("Kein Speicher mehr für die Rechnung.");
  module.stringToUTF8(text, input, size);
  try {
    return takeText(module, run(input, ANSWERS[answer] ?? 0));
  } finally {
    module._free(input);
  }
}

function solve(module, text, answer) {
  return JSON.parse(runText(module, module._lingls_solve, text, answer));
}

// The protocol as blocks of whole lines (each but the last ends with a line
// feed, so that the blocks joined give the protocol back), with the number
// of lines of each block and the longest line.
function protocolBlocks(protocol) {
  const blocks = [];
  const lineCounts = [];
  let longest = 0;
  let start = 0;
  let lineStart = 0;
  let lines = 0;
  for (;;) {
    const end = protocol.indexOf("\n", lineStart);
    const lineEnd = end === -1 ? protocol.length : end;
    if (lineEnd - lineStart > longest) longest = lineEnd - lineStart;
    lines += 1;
    if (end === -1) {
      blocks.push(protocol.slice(start));
      lineCounts.push(lines);
      break;
    }
    lineStart = end + 1;
    if (lines === LINES_PER_BLOCK) {
      blocks.push(protocol.slice(start, lineStart));
      lineCounts.push(lines);
      start = lineStart;
      lines = 0;
    }
  }
  return { blocks, lineCounts, longest };
}

self.onmessage = async (event) => {
  const { id, kind } = event.data;
  try {
    const module = await ready;
    if (kind === "examples") {
      const examples = [1, 2, 3, 4].map((n) => takeText(module, module._lingls_example(n)));
      self.postMessage({ id, examples });
    } else if (kind === "solve") {
      const started = performance.now();
      const result = solve(module, event.data.text, event.data.answer);
      const layout = protocolBlocks(result.protocol);
      self.postMessage({ id, result, layout, milliseconds: performance.now() - started });
    } else if (kind === "latex") {
      self.postMessage({ id, latex: runText(module, module._lingls_latex, event.data.text, event.data.answer) });
    }
  } catch (error) {
    self.postMessage({ id, error: String(error && error.message ? error.message : error) });
  }
};
