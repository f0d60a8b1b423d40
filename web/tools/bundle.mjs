// The page's ES modules as one script, for the places where a module may import nothing: the
// one-file page opened from disk (browsers refuse module imports from file:), its worker started
// from a Blob, and the build's own run of the page's code under Node. Each module's body runs in
// a function of its own, after the modules it imports and in the order ES modules would run; its
// imports are constants bound to the exports of those modules (an object per module, frozen as a
// module namespace is); it has no import or export left, so it also runs as a classic script
// (strict, as modules are). The module code it takes is the page's own, its QR encoder's and the
// core's loader: one import or export a line, at the line's start, of the forms below; anything
// else (a multi-line or dynamic import, import.meta, an exported let or var, whose later values
// would not reach the importer, a cycle) stops the build rather than be bundled wrong.
import { existsSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join, normalize, posix, resolve } from "node:path";
import { runInThisContext } from "node:vm";

const importFrom = /^import\s+(.+?)\s+from\s+"([^"]+)";\s*$/;
const importForEffect = /^import\s+"([^"]+)";\s*$/;
const exportDeclaration = /^export\s+((?:async\s+)?function\*?\s+([\w$]+)|class\s+([\w$]+)|const\s+([\w$]+)\s*=)/;
const exportDefault = /^export\s+default\s+([\w$]+);\s*$/;
const exportList = /^export\s*\{([^}]*)\};?\s*$/;

// "a", "a as b" -> [local, exported]
function listNames(list) {
  return list.split(",").map((part) => part.trim()).filter(Boolean).map((part) => {
    const names = part.match(/^([\w$]+)(?:\s+as\s+([\w$]+))?$/);
    if (!names) throw new Error(`cannot bundle the name list "${list}"`);
    return [names[1], names[2] ?? names[1]];
  });
}

// An import's bindings: {namespace} | {names: [[imported, local]]}, with the default's local name.
function importBindings(clause) {
  const parts = clause.match(/^(?:([\w$]+)\s*(?:,\s*|$))?(?:\*\s+as\s+([\w$]+)|\{([^}]*)\})?$/);
  if (!parts || !(parts[1] || parts[2] || parts[3] !== undefined)) throw new Error(`cannot bundle the import "${clause}"`);
  const names = parts[3] === undefined ? [] : listNames(parts[3]);
  if (parts[1]) names.unshift(["default", parts[1]]);
  return { namespace: parts[2], names };
}

// One module's text as {body, imports: [{path, bindings}], exports: [[local, exported]]}; `path`
// is relative to the bundle's folder, with "/" between names.
function parseModule(folder, path) {
  const text = readFileSync(join(folder, path), "utf8");
  const where = (line) => `${path}:${line + 1}`;
  if (/\bimport\s*\(|\bimport\s*\.\s*meta\b/.test(text)) throw new Error(`${path}: a dynamic import or import.meta cannot be bundled`);
  const imports = [];
  const exports = [];
  const resolveSpecifier = (specifier, line) => {
    if (!/^\.\.?\//.test(specifier)) throw new Error(`${where(line)}: only relative imports are bundled: ${specifier}`);
    const target = posix.normalize(posix.join(posix.dirname(path), specifier));
    if (target.startsWith("../") || !existsSync(join(folder, target))) {
      throw new Error(`${where(line)}: ${specifier} is no file of ${normalize(folder)}`);
    }
    return target;
  };
  const lines = text.split("\n").map((line, i) => {
    if (!/^\s*(import|export)\b/.test(line)) return line;
    let found;
    if ((found = line.match(importFrom))) {
      imports.push({ path: resolveSpecifier(found[2], i), bindings: importBindings(found[1].trim()) });
      return "";
    }
    if ((found = line.match(importForEffect))) {
      imports.push({ path: resolveSpecifier(found[1], i), bindings: { names: [] } });
      return "";
    }
    if ((found = line.match(exportDeclaration))) {
      const name = found[2] ?? found[3] ?? found[4];
      exports.push([name, name]);
      return line.replace(/^export\s+/, "");
    }
    if ((found = line.match(exportDefault))) {
      exports.push([found[1], "default"]);
      return "";
    }
    if ((found = line.match(exportList))) {
      exports.push(...listNames(found[1]));
      return "";
    }
    throw new Error(`${where(i)}: cannot bundle "${line.trim()}"`);
  });
  return { body: lines.join("\n"), imports, exports };
}

const variableOf = (path) => `$module$${path.replace(/[^\w$]/g, "_")}`;

// The module `entry` (relative to `folder`) and all it imports as one script: {code, name (the
// variable holding the entry's exports), modules (their paths, each before its importers)}.
export function bundle(folder, entry) {
  const parsed = new Map();
  const order = [];
  const visiting = [];
  const visit = (path) => {
    if (visiting.includes(path)) throw new Error(`the modules import each other: ${[...visiting, path].join(" -> ")}`);
    if (parsed.has(path)) return;
    visiting.push(path);
    const module = parseModule(folder, path);
    parsed.set(path, module);
    for (const { path: imported } of module.imports) visit(imported);
    visiting.pop();
    order.push(path);
  };
  visit(posix.normalize(entry));
  const parts = ['"use strict";'];
  for (const path of order) {
    const module = parsed.get(path);
    const bindings = module.imports.map(({ path: imported, bindings: { namespace, names } }) => {
      const exported = new Set(parsed.get(imported).exports.map(([, name]) => name));
      const missing = names.find(([name]) => !exported.has(name));
      if (missing) throw new Error(`${path} imports ${missing[0]}, which ${imported} does not export`);
      const from = variableOf(imported);
      const lines = [];
      if (namespace) lines.push(`const ${namespace} = ${from};`);
      if (names.length > 0) lines.push(`const { ${names.map(([name, local]) => `${name}: ${local}`).join(", ")} } = ${from};`);
      return lines.join("\n");
    });
    const exported = module.exports.map(([local, name]) => `${name}: ${local}`).join(", ");
    parts.push(`// ${path}\nconst ${variableOf(path)} = (() => {\n${bindings.filter(Boolean).join("\n")}\n${module.body}\n` +
      `return Object.freeze({ ${exported} });\n})();`);
  }
  return { code: parts.join("\n"), name: variableOf(order.at(-1)), modules: order };
}

// The exports of the module `entry` under `folder`, bundled and run here under Node; a module
// that asks whether it runs under Node finds Node's require, __filename and __dirname.
export function runBundled(folder, entry) {
  const { code, name } = bundle(folder, entry);
  const path = resolve(folder, entry);
  const run = runInThisContext(`(function (require, __filename, __dirname) {\n${code}\nreturn ${name};\n})`, { filename: path });
  return run(createRequire(path), path, dirname(path));
}
