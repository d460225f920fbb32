// The page's side of the browser build, run before the program starts:
// - the program's options come from the page's address (?autoplay=menu, ?scene=Menu, ?data=NAME,
//   ?shots=1 with autoplay);
// - the data folder lives in the browser's storage (IndexedDB): it is read in before the program starts
//   and written back after every change the program commits;
// - how the run ends, and how long its frames take, are kept where the page and its tests can read them.

Module.pizza = {
  startedAt: performance.now(),
  firstFrameAt: null,
  frames: 0,
  lines: [],  // every line the program printed, with its time (ms since the page began to load) and frame
  frameMs: [],  // the time spent inside the frame function, for the last frames
  exitCode: null,
  storage: 'loading',
};

(function () {
  // Plain names only: the address is outside input, and each value becomes one program argument.
  const plainName = /^[A-Za-z0-9_-]{1,40}$/;
  const params = new URLSearchParams(window.location.search);
  const args = [];
  const options = { autoplay: '--autoplay', scene: '--scene' };
  for (const key in options) {
    const option = options[key];
    const value = params.get(key);
    if (value === null) continue;
    if (plainName.test(value)) {
      args.push(option, value);
    } else {
      console.error('pizza: ignoring the address\'s ' + key + ': not a plain name');
    }
  }
  // A data folder of its own (tests and the automatic player use one, so that they keep apart from
  // the player's settings), also kept in the browser's storage.
  const data = params.get('data');
  if (data !== null) {
    if (plainName.test(data)) {
      args.push('--data-dir', '/libsdl/pizza-' + data);
    } else {
      console.error('pizza: ignoring the address\'s data: not a plain name');
    }
  }
  // The automatic player's screenshots, kept in the page's memory (/shots) for a test to read.
  if (params.get('shots') === '1' && params.get('autoplay') !== null) args.push('--shots', '/shots');
  Module.arguments = args;
  Module.pizza.autoplay = params.get('autoplay');
})();

function pizzaNote(line, isError) {
  Module.pizza.lines.push({ at: performance.now(), frame: Module.pizza.frames, line: line, error: isError });
  (isError ? console.error : console.log)(line);
}
Module.print = function (line) { pizzaNote(line, false); };
Module.printErr = function (line) { pizzaNote(line, true); };

Module.pizzaFrame = function (ms) {
  const pizza = Module.pizza;
  if (pizza.firstFrameAt === null) {
    pizza.firstFrameAt = performance.now();
    const cover = document.getElementById('loading');
    if (cover) cover.hidden = true;
  }
  pizza.frames++;
  pizza.frameMs.push(ms);
  if (pizza.frameMs.length > 2000) pizza.frameMs.splice(0, 1000);
};

Module.onExit = function (code) {
  Module.pizza.exitCode = code;
  const name = Module.pizza.autoplay;
  if (name) {
    document.title = 'autoplay ' + name + ': ' + (code === 0 ? 'passed' : 'failed (exit code ' + code + ')');
  } else {
    document.title = 'Pizza Party (ended, exit code ' + code + ')';
  }
};
Module.onAbort = function (what) {
  Module.pizza.exitCode = -1;
  document.title = 'Pizza Party (stopped: ' + what + ')';
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // SDL puts the data folder under /libsdl.
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('pizza-storage');
  FS.syncfs(true, function (error) {
    if (error) {
      // The game still runs, with settings for this visit only (a private window may refuse storage).
      console.error('pizza: cannot read the saved data from the browser storage: ' + error);
      Module.pizza.storage = 'unavailable';
    } else {
      Module.pizza.storage = 'ready';
    }
    removeRunDependency('pizza-storage');
  });
});

// Each commit copies the data folder to the browser's storage in one transaction. Commits during a
// copy wait for it and are done together after it.
(function () {
  let copying = false;
  let again = false;
  let waiters = [];
  function copy() {
    copying = true;
    again = false;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.error('pizza: cannot save the data folder in the browser storage: ' + error);
      if (again) {
        copy();
        return;
      }
      const done = waiters;
      waiters = [];
      done.forEach(function (resolve) { resolve(!error); });
    });
  }
  Module.pizzaCommitData = function () {
    if (Module.pizza.storage !== 'ready') return;
    if (copying) {
      again = true;
    } else {
      copy();
    }
  };
  // For tests: resolves once every commit made so far is in the browser's storage.
  Module.pizzaDataSaved = function () {
    if (!copying) return Promise.resolve(true);
    return new Promise(function (resolve) { waiters.push(resolve); });
  };
})();
