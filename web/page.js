// Starts the browser game: checks the browser can run it, turns the page's query string into the
// game's command-line options, sends the game's log to the console and shows what went wrong.
'use strict';

(function () {
  var message = document.getElementById('message');
  var canvas = document.getElementById('canvas');

  function show(text, isError) {
    message.textContent = text;
    message.className = isError ? 'error' : '';
  }

  function missingFeature() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') return 'WebAssembly';
    var probe = document.createElement('canvas');
    if (!probe.getContext || !probe.getContext('webgl2')) return 'WebGL 2';
    return null;
  }

  // The options a player or a test may set from the address (?autoplay=1&seed=1&level=3&clear-user-data).
  // Each value goes to the game's own option parser as --name=value, so it can never be read as
  // another option; the folders and files the game writes are the page's own choice.
  var valueOptions = ['autoplay', 'seed', 'level', 'tutorial-step', 'frames', 'seconds'];
  var flagOptions = ['clear-user-data', 'skip-tutorial', 'fixed-frames', 'creative', 'demo'];
  var fileOptions = { 'frame-stats': '/tmp/frame-stats.csv' };
  var saveFolder = '/blastyard';

  function optionsFromQuery(query) {
    var args = [];
    new URLSearchParams(query).forEach(function (value, name) {
      if (valueOptions.indexOf(name) >= 0) {
        args.push('--' + name + '=' + value);
      } else if (flagOptions.indexOf(name) >= 0 || name in fileOptions) {
        if (value === '0' || value === 'false') return;
        args.push('--' + name + (name in fileOptions ? '=' + fileOptions[name] : ''));
      } else {
        console.warn('Page : option "' + name + '" is not one the page passes on; ignored');
      }
    });
    return args.concat(['--data-dir=' + saveFolder]);
  }

  // One console line per log line, at the log's own level.
  function logLine(line) {
    if (line.indexOf('[error] ') === 0) console.error(line);
    else if (line.indexOf('[warning] ') === 0) console.warn(line);
    else console.log(line);
  }

  var missing = missingFeature();
  if (missing) {
    show('Blastyard needs a browser with WebGL 2 and WebAssembly, and this one has no ' + missing +
         '. Try a current Chrome, Firefox, Safari or Edge.', true);
    return;
  }

  var failed = false;
  function fail(text) {
    if (failed) return;
    failed = true;
    console.error('Page : ' + text);
    show(text, true);
  }
  // The packed assets and the program are fetched by emscripten's loader, which names the file in
  // what it throws.
  window.addEventListener('error', function (event) {
    fail('Blastyard could not start: ' + (event.message || 'an error in the page'));
  });
  window.addEventListener('unhandledrejection', function (event) {
    fail('Blastyard could not start: ' + event.reason);
  });

  window.Module = {
    canvas: canvas,
    arguments: optionsFromQuery(window.location.search),
    saveFolder: saveFolder,
    print: logLine,
    printErr: logLine,
    setStatus: function (status) {
      if (!failed) show(status ? status.replace(/\(\d+\/\d+\)/, '') : '');
    },
    onRuntimeInitialized: function () {
      if (!failed) show('');
    },
    onAbort: function (what) {
      fail('Blastyard stopped: ' + what);
    },
    onExit: function (code) {
      if (code !== 0) fail('Blastyard stopped with exit code ' + code + ' (the console says why).');
    },
    locateFile: function (path) {
      return path;
    }
  };

  // A hidden tab (switched away, closed, the phone locked) is a focus loss: the game saves.
  function reportVisibility(visible) {
    if (Module.calledRun && Module._blastyard_page_visible) Module._blastyard_page_visible(visible ? 1 : 0);
  }
  document.addEventListener('visibilitychange', function () {
    reportVisibility(document.visibilityState === 'visible');
  });
  window.addEventListener('pagehide', function () {
    reportVisibility(false);
  });
  // No page zoom from a pinch in browsers that ignore the viewport's user-scalable.
  document.addEventListener('gesturestart', function (event) {
    event.preventDefault();
  });

  var script = document.createElement('script');
  script.src = 'blastyard.js';
  script.onerror = function () {
    fail('Blastyard could not load blastyard.js');
  };
  document.body.appendChild(script);
})();
