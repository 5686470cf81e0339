// The headless game under Node: assets are read from FR_ASSET_ROOT (the native build's
// folder, which holds assets/), else from beside this program.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.FR_ASSET_ROOT = process.env.FR_ASSET_ROOT || __dirname + "/";
});
