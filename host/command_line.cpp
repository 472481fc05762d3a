#include "host/command_line.h"

#include <CLI/CLI.hpp>
#include <map>

namespace host {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::vector<std::string> SplitArguments(std::string_view command) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < command.size()) {
    while (i < command.size() && IsSpace(command[i])) {
      ++i;
    }
    if (i >= command.size() || command.substr(i, 2) == "//") {
      break;
    }
    std::string word;
    if (command[i] == '"') {
      ++i;
      while (i < command.size() && command[i] != '"') {
        word += command[i++];
      }
      if (i < command.size()) {
        ++i;
      }
    } else {
      while (i < command.size() && !IsSpace(command[i]) && command[i] != '"') {
        word += command[i++];
      }
    }
    words.push_back(std::move(word));
  }
  return words;
}

std::string TakeCommand(std::string& text) {
  bool inQuotes = false;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inQuotes = !inQuotes;
    } else if (c == '\n' || c == '\r' || (c == ';' && !inQuotes)) {
      break;
    }
  }
  std::string command = text.substr(0, i);
  text.erase(0, i < text.size() ? i + 1 : i);
  return command;
}

HostCommandLine ParseHostCommandLine(const std::vector<std::string>& arguments) {
  HostCommandLine result;
  HostOptions& o = result.options;
  CLI::App app("Runs the lattix86 menu module in the stand-in engine over a data folder.",
               "lattix-host");
  app.footer(
      "The steps (--exec, --keys, --mouse, --frames) run in the order given. Then the module\n"
      "shuts down and the console transcript is printed.\n\n"
      "Examples:\n"
      "  lattix-host --data mymod --lint\n"
      "  lattix-host --data mymod --exec \"exec autoexec.cfg\" --exec \"menu main\" --frames 1 "
      "--png shot.png\n"
      "  lattix-host --data mymod --exec \"exec autoexec.cfg\" --exec \"menu main\" --view");
  const auto last = CLI::MultiOptionPolicy::TakeLast;
  app.add_option("--data", o.data, "The data folder: menus/, huds/, strings/, gfx/ and the rest")
      ->type_name("DIR")
      ->required()
      ->multi_option_policy(last);
  app.add_option("--module", o.module,
                 "The menu module to load (default: the one next to lattix-host)")
      ->type_name("PATH")
      ->multi_option_policy(last);
  std::string screen;
  const CLI::Option* screenOption =
      app.add_option("--screen", screen,
                     "The engine's screen size, 64 to 8192 each (default 640x480)")
          ->type_name("WxH")
          ->multi_option_policy(last);

  // One value an occurrence: the order of all of them is read from the parse.
  const struct {
    const char* name;
    const char* type;
    const char* help;
    HostStep::Kind kind;
  } kSteps[] = {
      {"--exec", "LINE", "Step: runs a console line through the command buffer",
       HostStep::Kind::kExec},
      {"--keys", "KEYS",
       "Step: keys by name, separated by spaces: \"+name\" presses, \"-name\" releases, \"name\" "
       "does both",
       HostStep::Kind::kKeys},
      {"--mouse", "DX,DY", "Step: moves the mouse", HostStep::Kind::kMouse},
      {"--frames", "N", "Step: N frames: the clock moves on, HUDs and menus are drawn",
       HostStep::Kind::kFrames},
  };
  std::vector<std::pair<const CLI::Option*, HostStep::Kind>> stepOptions;
  for (const auto& step : kSteps) {
    CLI::Option* option = app.add_option(step.name, step.help)
                              ->type_name(step.type)
                              ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
                              ->group("Steps");
    stepOptions.emplace_back(option, step.kind);
  }

  app.add_option("--png", o.png,
                 "Writes the last frame as a PNG picture (with --view: where F12 "
                 "writes, default preview.png); draws a frame when none was")
      ->type_name("FILE")
      ->multi_option_policy(last);
  app.add_option("--world", o.world,
                 "A picture of the data folder under the frame, standing in for the game's "
                 "world")
      ->type_name("PIC")
      ->multi_option_policy(last);
  app.add_flag("--dump", o.dump, "Prints the draw calls of the last frame");
  app.add_flag("--lint", o.lint,
               "Builds every menu and HUD, lists the script errors and "
               "warnings and a summary; status 1 on an error");
  app.add_flag("--werror", o.werror, "With --lint: status 1 on a warning too");
  app.add_flag("--view", o.view,
               "After the steps, opens the live preview: the pages in a window, "
               "read again when their files change; F11 shows the lint "
               "messages, F12 writes the frame");
  app.add_flag("--lsp", o.lsp,
               "Serves the language server protocol on standard input and output for an "
               "editor: diagnostics, hover, completion, definitions, symbols");
  try {
    app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
  } catch (const CLI::CallForHelp&) {
    result.outcome = HostCommandLine::Outcome::kHelp;
    result.text = app.help();
    return result;
  } catch (const CLI::ParseError& error) {
    result.text = error.what();
    return result;
  }
  // The parse lists an option once per value taken, in the order given.
  std::map<const CLI::Option*, std::size_t> taken;
  for (const CLI::Option* option : app.parse_order()) {
    for (const auto& [stepOption, kind] : stepOptions) {
      if (option == stepOption) {
        o.steps.push_back({kind, option->results().at(taken[option]++)});
      }
    }
  }
  if (screenOption->count() > 0 && !ParseScreenSize(screen, o.screenWidth, o.screenHeight)) {
    result.outcome = HostCommandLine::Outcome::kBadValue;
    result.text = "bad screen size " + screen + " (want WxH)";
    return result;
  }
  // Checked here rather than by the parser, whose help would list them.
  if (o.data.empty()) {
    result.text = "--data needs a folder";
  } else if (o.lint && (!o.steps.empty() || !o.png.empty() || o.view)) {
    result.text = "--lint takes no steps, --png or --view";
  } else if (o.lsp && (o.lint || o.view || o.dump || !o.steps.empty() || !o.png.empty())) {
    result.text = "--lsp takes no steps, --lint, --view, --dump or --png";
  } else if (o.werror && !o.lint) {
    result.text = "--werror goes with --lint";
  } else if (o.view && o.dump) {
    result.text = "--view and --dump do not go together";
  } else if (!o.world.empty() && o.png.empty()) {
    result.text = "--world goes with --png";
  }
  if (!result.text.empty()) {
    return result;
  }
  result.outcome = HostCommandLine::Outcome::kRun;
  return result;
}

}  // namespace host
