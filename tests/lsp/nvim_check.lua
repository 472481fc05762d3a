-- Run by nvim_test.sh inside a headless Neovim: opens the page, waits for the
-- server's diagnostics, asks for a hover and a completion and writes what came
-- back to LATTIX_OUT, one fact a line.
local out = assert(io.open(os.getenv("LATTIX_OUT"), "w"))
local function say(...)
  out:write(table.concat({ ... }, " "), "\n")
  out:flush()
end

package.path = os.getenv("LATTIX_NVIM_CONFIG") .. "/?.lua;" .. package.path
require("lattix").setup({ cmd = os.getenv("LATTIX_HOST") })
vim.cmd("edit " .. vim.fn.fnameescape(os.getenv("LATTIX_PAGE")))

local got = vim.wait(20000, function()
  return #vim.diagnostic.get(0) > 0
end, 50)
say("diagnostics", tostring(got))
for _, d in ipairs(vim.diagnostic.get(0)) do
  say("diagnostic", d.lnum, d.col, d.severity, (d.message:gsub("\n", " ")))
end

local function ask(method, line, character)
  local params = {
    textDocument = vim.lsp.util.make_text_document_params(0),
    position = { line = line, character = character },
  }
  local answers = vim.lsp.buf_request_sync(0, method, params, 10000) or {}
  for _, answer in pairs(answers) do
    if answer.result then
      return answer.result
    end
  end
  return nil
end

-- Line 2 (from 0) is `<text "Go" key mouse1 "popmenu" widht 10>`.
local hover = ask("textDocument/hover", 2, 2)
say("hover", hover and (hover.contents.value:gsub("\n", " ")) or "none")
-- Line 3 is `<slider `: the slider's words.
local items = ask("textDocument/completion", 3, 8)
local labels = {}
for _, item in ipairs(items and (items.items or items) or {}) do
  table.insert(labels, item.label)
end
say("completion", table.concat(labels, ","))
out:close()
vim.cmd("qa!")
