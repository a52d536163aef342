// The calculation runs here, away from the page, so that the page never
// freezes: a long system takes a noticeable time and gives a protocol of many
// megabytes.  The worker also finds where the protocol's blocks of lines
// begin, for the page's protocol field.
"use strict";

importScripts("@lingls.js@");

const LINES_PER_BLOCK = 200;
const MODULE_FILE = "@lingls.wasm@";

const FAILED_TEXT = "Im Rechenteil ist ein Fehler aufgetreten.";
const NO_MEMORY_TEXT = "Der Speicher reicht für diese Rechnung nicht.";

// The module is compiled once; after a failure a fresh instance of it takes
// over, since a failed run may leave the old one's memory in any state.
const compiled = WebAssembly.compileStreaming(fetch(MODULE_FILE)).catch(() =>
  // a server that does not call it application/wasm
  fetch(MODULE_FILE).then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));
function freshModule() {
  const module = compiled.then((wasmModule) => new Promise((resolve, reject) => {
    createLinGls({
      instantiateWasm(imports, done) {
        WebAssembly.instantiate(wasmModule, imports).then((instance) => done(instance, wasmModule), reject);
        return {};
      },
    }).then(resolve, reject);
  }));
  // a module that cannot be had is reported to each call, not to the console
  module.catch(() => {});
  return module;
}
let ready = freshModule();

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The run as the module reports it: five 32-bit words at output.
function readRun(module, output) {
  const [summary, summaryLength, protocol, protocolLength, failed] =
    module.HEAPU32.subarray(output / 4, output / 4 + 5);
  const text = (at, length) => decoder.decode(module.HEAPU8.subarray(at, at + length));
  if (failed) throw new ModuleFailure(text(summary, summaryLength));
  const result = JSON.parse(text(summary, summaryLength));
  result.protocol = text(protocol, protocolLength);
  return result;
}

class ModuleFailure extends Error {}

// Calls run(input, length) with the text in the module's memory.  A text
// above the limit is not copied (input 0): the module refuses it by its
// length.
function withText(module, text, run) {
  const bytes = encoder.encode(text);
  let input = 0;
  if (bytes.length <= module._lingls_max_input_bytes()) {
    input = module._malloc(bytes.length + 1);
    if (input === 0) throw new ModuleFailure(NO_MEMORY_TEXT);
    module.HEAPU8.set(bytes, input);
  }
  try {
    return run(input, bytes.length);
  } finally {
    if (input !== 0) module._free(input);
  }
}

// The module's code for an answer to the large-coefficient question
// («ja», «nein», «geschlossen»); anything else counts as «ja».
function answerCode(module, name) {
  module.answerCodes ??= JSON.parse(module.UTF8ToString(module._lingls_answer_codes()));
  return module.answerCodes[name] ?? module.answerCodes.ja;
}

function solve(module, text, answer) {
  try {
    return withText(module, text, (input, length) => readRun(module, module._lingls_run(input, length, answerCode(module, answer))));
  } finally {
    module._lingls_release_run();
  }
}

// Where each block of the protocol begins (a block is LINES_PER_BLOCK whole
// lines, each but the last ending in a line feed), with the number of lines
// of each block and the longest line.
function protocolBlocks(protocol) {
  const starts = [0];
  const lineCounts = [];
  let longest = 0;
  let lineStart = 0;
  let lines = 0;
  for (;;) {
    const end = protocol.indexOf("\n", lineStart);
    const lineEnd = end === -1 ? protocol.length : end;
    if (lineEnd - lineStart > longest) longest = lineEnd - lineStart;
    lines += 1;
    if (end === -1) break;
    lineStart = end + 1;
    if (lines === LINES_PER_BLOCK) {
      starts.push(lineStart);
      lineCounts.push(lines);
      lines = 0;
    }
  }
  lineCounts.push(lines);
  return { starts, lineCounts, longest };
}

// A failure of the module itself, in German: a C++ failure comes as a
// ModuleFailure with its message, an abort or a trap as a RuntimeError,
// memory that cannot grow as a RangeError.
function failureText(error) {
  if (error instanceof ModuleFailure) return error.message;
  if (error instanceof RangeError) return NO_MEMORY_TEXT;
  return FAILED_TEXT;
}

async function answer(data) {
  const module = await ready;
  if (data.kind === "examples") {
    const examples = [1, 2, 3, 4].map((n) => {
      const pointer = module._lingls_example(n);
      const text = module.UTF8ToString(pointer);
      module._lingls_free(pointer);
      return text;
    });
    return { examples };
  }
  if (data.kind === "latex") {
    const latex = withText(module, data.text, (input, length) => module._lingls_latex(input, length, answerCode(module, data.answer)));
    if (latex === 0) throw new ModuleFailure(FAILED_TEXT);
    const text = module.UTF8ToString(latex);
    module._lingls_free(latex);
    return { latex: text };
  }
  const started = performance.now();
  const result = solve(module, data.text, data.answer);
  const layout = protocolBlocks(result.protocol);
  return { result, layout, milliseconds: performance.now() - started };
}

self.onmessage = async (event) => {
  const { id } = event.data;
  try {
    self.postMessage({ id, ...(await answer(event.data)) });
  } catch (error) {
    ready = freshModule();
    self.postMessage({ id, error: failureText(error) });
  }
};
