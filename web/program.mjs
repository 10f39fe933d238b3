// The program in a page (or in node): each run is a fresh instance of the
// WebAssembly module of make web, as each native run is a fresh process.
// The run's files live in the instance's in-memory file system: the caller
// puts the inputs there, the run writes its report and exports there, and
// they come back with the run's exit status and its standard output and
// error, every byte as the program wrote it.
//
//   import createDorvane from './dorvane.mjs';
//   const program = await loadProgram(createDorvane, wasmBytes);
//   const run = await program.run(['TESTS.DAT', 'TESTS.OUT', '--csv', 'csv'],
//                                 { files: { 'TESTS.DAT': bytes } });
//   run.status, run.stdout, run.stderr (Uint8Array), run.files.get('/TESTS.OUT')

// createModule: the default export of the module's .mjs; wasm: its .wasm
// file's bytes (compiled once here).
export async function loadProgram(createModule, wasm) {
  const compiled = await WebAssembly.compile(wasm);
  return {
    // args: the command line, without the program's name. files: name (or
    // path, relative to cwd) -> Uint8Array or string, written before the run.
    // cwd: the current folder, made if missing. stdin: what the console
    // dialogue reads (bytes or string), else end of file. setup(FS): called
    // with the module's file system before the run, for any other preparation.
    // Resolves to { status, stdout, stderr, files }: files maps the absolute
    // path of every regular file in the file system after the run (inputs
    // included) to its bytes.
    async run(args, { files = {}, cwd = '/', stdin = '', setup } = {}) {
      const input = typeof stdin === 'string' ? new TextEncoder().encode(stdin) : stdin;
      let read = 0;
      const stdout = new ByteSink();
      const stderr = new ByteSink();
      let status = null;
      const module = await createModule({
        instantiateWasm(imports, receive) {
          WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled));
          return {};
        },
        stdin: () => (read < input.length ? input[read++] : null),
        stdout: (byte) => stdout.push(byte),
        stderr: (byte) => stderr.push(byte),
        onExit: (code) => { status = code; },
        // The end of a run ends its instance, never the page or node.
        quit: (code, toThrow) => { throw toThrow; },
        print: () => {},
        printErr: () => {},
      });
      const FS = module.FS;
      FS.mkdirTree(cwd);
      FS.chdir(cwd);
      for (const [name, bytes] of Object.entries(files)) {
        const path = name.startsWith('/') ? name : `${cwd.replace(/\/$/, '')}/${name}`;
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')) || '/');
        FS.writeFile(path, bytes);
      }
      if (setup) setup(FS);
      const returned = module.callMain(args);
      return {
        status: status ?? returned,
        stdout: stdout.bytes(),
        stderr: stderr.bytes(),
        files: regularFiles(FS),
      };
    },
  };
}

// Bytes written one at a time (the module hands them over as signed chars).
class ByteSink {
  constructor() { this.buffer = new Uint8Array(4096); this.length = 0; }
  push(byte) {
    if (this.length === this.buffer.length) {
      const bigger = new Uint8Array(this.buffer.length * 2);
      bigger.set(this.buffer);
      this.buffer = bigger;
    }
    this.buffer[this.length++] = byte & 0xff;
  }
  bytes() { return this.buffer.slice(0, this.length); }
}

// Every regular file, but those of the runtime's own folders.
function regularFiles(FS) {
  const found = new Map();
  const walk = (dir) => {
    for (const name of FS.readdir(dir)) {
      if (name === '.' || name === '..') continue;
      const path = dir === '/' ? `/${name}` : `${dir}/${name}`;
      if (dir === '/' && ['dev', 'proc'].includes(name)) continue;
      const { mode } = FS.lstat(path);
      if (FS.isDir(mode)) walk(path);
      else if (FS.isFile(mode)) found.set(path, FS.readFile(path));
    }
  };
  walk('/');
  return found;
}
