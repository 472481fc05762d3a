// Starts `lattix-host --data DIR --lsp` for lattix86 scripts.
const path = require("path");
const vscode = require("vscode");
const { LanguageClient } = require("vscode-languageclient/node");

let client;

// The parent of a script's menus/ or huds/ folder.
function dataFolderOf(file) {
  const dir = path.dirname(file);
  const name = path.basename(dir);
  return name === "menus" || name === "huds" ? path.dirname(dir) : dir;
}

function findDataFolder() {
  const setting = vscode.workspace.getConfiguration("lattix86").get("dataFolder");
  if (setting) {
    return setting;
  }
  const script = vscode.workspace.textDocuments.find((d) => d.languageId === "lattix86");
  if (script && script.uri.scheme === "file") {
    return dataFolderOf(script.uri.fsPath);
  }
  const folders = vscode.workspace.workspaceFolders;
  return folders && folders.length > 0 ? folders[0].uri.fsPath : undefined;
}

function activate(context) {
  const data = findDataFolder();
  if (!data) {
    return;
  }
  const host = vscode.workspace.getConfiguration("lattix86").get("hostPath") || "lattix-host";
  const server = { command: host, args: ["--data", data, "--lsp"] };
  client = new LanguageClient(
    "lattix86",
    "lattix86 scripts",
    { run: server, debug: server },
    { documentSelector: [{ scheme: "file", language: "lattix86" }] }
  );
  context.subscriptions.push(client);
  return client.start();
}

function deactivate() {
  return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
