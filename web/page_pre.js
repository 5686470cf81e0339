// Runs inside the game's module: hands the page (site/game.js) the file system, the
// browser-storage file system and the start-up gate it needs, before main runs.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.FR_ASSET_ROOT = "/";
  Module.frPrepareFiles(FS, IDBFS, addRunDependency, removeRunDependency);
});
