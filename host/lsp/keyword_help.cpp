/*
 * Builds the Markdown help of a keyword from its table row and the script reference. KeywordHelp
 * joins the keyword, the values from ArgsText, the name of the context and the help line, then
 * adds the line that ExampleOf finds. ExampleOf reads the reference's code blocks with
 * ScanCommands and RolesOf, so an example is matched by the role of a word and not by its spelling
 * alone.
 */
#include "host/lsp/keyword_help.h"

#include "host/lsp/script_scan.h"
#include "host/lsp/word_roles.h"

namespace host::lsp {

std::string_view ArgKindName(menus::ArgKind kind) {
  switch (kind) {
    case menus::ArgKind::kNumber:
      return "number";
    case menus::ArgKind::kText:
      return "text";
    case menus::ArgKind::kCvar:
      return "cvar";
    case menus::ArgKind::kTint:
      return "tint";
    case menus::ArgKind::kConstant:
      return "number or constant";
    case menus::ArgKind::kName:
      return "name";
  }
  // Reached only by a value outside the listed kinds. The switch has no default, so compilers can
  // warn when a new kind is not handled.
  return "value";
}

std::string ArgsText(const menus::KeywordArgs& args) {
  std::string text;
  // Both bounds are needed: a count larger than the array must not lead past its end.
  for (std::size_t i = 0; i < args.count && i < args.kinds.size(); ++i) {
    text += (text.empty() ? "" : " ") + std::string(ArgKindName(args.kinds[i]));
  }
  if (args.more) {
    text += text.empty() ? "words..." : " words...";
  }
  return text;
}

std::string ExampleOf(std::string_view reference, std::string_view context,
                      std::string_view keyword) {
  static constexpr std::string_view kFence = "```";
  std::size_t at = 0;
  // Fences are taken in pairs, opening and closing. One without its partner ends the search, and
  // the examples before it have been tried by then.
  while ((at = reference.find(kFence, at)) != std::string_view::npos) {
    const std::size_t infoEnd = reference.find('\n', at);
    if (infoEnd == std::string_view::npos) {
      break;
    }
    // The 3 is the length of the fence, so "```hud defines" leaves "hud defines", which selects
    // kHudDefines below.
    const std::string_view info = reference.substr(at + kFence.size(), infoEnd - at - 3);
    const std::size_t close = reference.find(kFence, infoEnd);
    if (close == std::string_view::npos) {
      break;
    }
    // Moves past the closing fence before a block can be skipped; otherwise that fence would be
    // read as the next opening one.
    at = close + kFence.size();
    const bool hud = info.rfind("hud", 0) == 0;
    if (!hud && info.rfind("rmf", 0) != 0) {
      continue;
    }
    const std::string_view block = reference.substr(infoEnd + 1, close - infoEnd - 1);
    const bool defines = info.find("defines") != std::string_view::npos;
    const ScriptKind kind = defines ? (hud ? ScriptKind::kHudDefines : ScriptKind::kMenuDefines)
                                    : (hud ? ScriptKind::kHud : ScriptKind::kMenu);
    for (const ScriptCommand& command : ScanCommands(block)) {
      const auto roles = RolesOf(command, kind);
      for (const WordRole& role : roles) {
        // The context must match too, as the same word can mean something else in another one.
        if (role.is == WordRole::Is::kKeyword && role.context == context &&
            role.doc.keyword == keyword) {
          // Takes the line on which the command begins, so a command over several lines shows its
          // first. With no line break before it, the block's start is used.
          const std::size_t lineStart = block.rfind('\n', command.begin);
          const std::size_t from = lineStart == std::string_view::npos ? 0 : lineStart + 1;
          const std::size_t to = std::min(block.find('\n', command.begin), block.size());
          return std::string(block.substr(from, to - from));
        }
      }
    }
  }
  return {};
}

namespace {

// How a context's words are called in the reference.
std::string ContextName(std::string_view context) {
  struct Name {
    std::string_view context;
    std::string_view name;
  };
  static constexpr Name kNames[] = {
      {"command", "block keyword"},       {"common", "word of every control"},
      {"stm-header", "menu header word"}, {"hud-header", "HUD header word"},
      {"defines", "defines statement"},
  };
  for (const Name& n : kNames) {
    if (n.context == context) {
      return std::string(n.name);
    }
  }
  // A context outside the table is named after itself: "text" gives "text word".
  return std::string(context) + " word";
}

}  // namespace

std::string KeywordHelp(std::string_view reference, std::string_view context,
                        const menus::KeywordDoc& row) {
  std::string text = "**" + std::string(row.keyword) + "**";
  const std::string args = ArgsText(row.args);
  if (!args.empty()) {
    text += " *" + args + "*";
  }
  text += " (" + ContextName(context) + ")\n\n" + std::string(row.help);
  const std::string example = ExampleOf(reference, context, row.keyword);
  if (!example.empty()) {
    text += "\n\nExample:\n\n```rmf\n" + example + "\n```";
  }
  return text;
}

}  // namespace host::lsp
