// The save folder of the browser game: an IndexedDB copy (emscripten's IDBFS) mounted at the data
// folder the page passes (--data-dir), read back before the game starts, written after every save.
Module.preRun = Module.preRun || [];
Module.preRun.push(function mountSaveFolder() {
  var folder = Module.saveFolder;
  FS.mkdirTree(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('save folder');
  FS.syncfs(true, function (error) {
    if (error) console.warn('Storage : the saves could not be read from IndexedDB: ' + error);
    removeRunDependency('save folder');
  });
});

// Called after each file the game wrote whole: one copy runs at a time; writes that land while
// it runs are taken by one more copy right after it.
(function () {
  var copying = false;
  var again = false;
  Module.persistFiles = function () {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.warn('Storage : the saves could not be written to IndexedDB: ' + error);
      if (Module.onFilesPersisted) Module.onFilesPersisted(!error);
      if (again) {
        again = false;
        Module.persistFiles();
      }
    });
  };
})();
