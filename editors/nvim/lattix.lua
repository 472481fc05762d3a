-- lattix86 scripts in Neovim: `.rmf` and `.hud` files get the language server
-- of `lattix-host --lsp`, started once per data folder (the folder above
-- `menus/` or `huds/`).
--
-- In init.lua:
--   package.path = "/path/to/editors/nvim/?.lua;" .. package.path
--   require("lattix").setup({ cmd = "lattix-host" })
local M = {}

-- The data folder of a script: the parent of its menus/ or huds/ folder.
local function data_folder(file)
  local dir = vim.fn.fnamemodify(file, ":p:h")
  local name = vim.fn.fnamemodify(dir, ":t")
  if name == "menus" or name == "huds" then
    return vim.fn.fnamemodify(dir, ":h")
  end
  return dir
end

function M.setup(opts)
  opts = opts or {}
  local cmd = opts.cmd or "lattix-host"
  local clients = {}
  local group = vim.api.nvim_create_augroup("lattix86", { clear = true })
  vim.api.nvim_create_autocmd({ "BufRead", "BufNewFile" }, {
    group = group,
    pattern = { "*.rmf", "*.hud" },
    callback = function(args)
      vim.bo[args.buf].filetype = "lattix86"
    end,
  })
  vim.api.nvim_create_autocmd("FileType", {
    group = group,
    pattern = "lattix86",
    callback = function(args)
      local root = opts.data or data_folder(vim.api.nvim_buf_get_name(args.buf))
      if not clients[root] then
        clients[root] = vim.lsp.start_client({
          name = "lattix86",
          cmd = { cmd, "--data", root, "--lsp" },
          root_dir = root,
        })
      end
      if clients[root] then
        vim.lsp.buf_attach_client(args.buf, clients[root])
      end
    end,
  })
end

return M
