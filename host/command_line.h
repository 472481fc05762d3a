// Splitting console text the way the engine's interpreter reads it, and
// reading the command line of `lattix-host`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/host_run.h"

namespace host {

// The words of one command: white space separates, double quotes group (and
// are dropped), "//" outside quotes starts a comment.
std::vector<std::string> SplitArguments(std::string_view command);

// Takes the first command off `text`: it ends at a ';' or a line break that is
// not inside quotes. Returns it without the separator.
std::string TakeCommand(std::string& text);

// What a `lattix-host` command line asks for.
struct HostOptions {
  std::string data;
  std::string module;  // empty: the one next to the program
  std::string png;
  std::string world;
  int screenWidth = 640;
  int screenHeight = 480;
  bool lint = false;
  bool werror = false;
  bool view = false;
  bool lsp = false;
  bool dump = false;
  std::vector<HostStep> steps;  // in the order given
};

struct HostCommandLine {
  // kUsage: the arguments do not make a run; kBadValue: a value is wrong.
  // `text` is the help for kHelp, the reason for the other two.
  enum class Outcome { kRun, kHelp, kUsage, kBadValue };
  Outcome outcome = Outcome::kUsage;
  HostOptions options;
  std::string text;
};

// Reads the arguments after the program's name.
HostCommandLine ParseHostCommandLine(const std::vector<std::string>& arguments);

// The forms of a `lattix-host` command line, shown when one is refused.
inline constexpr const char* kHostUsage =
    "usage: lattix-host --data DIR [--module PATH] [--screen WxH] [--exec LINE | --keys KEYS"
    " | --mouse DX,DY | --frames N]... [--png FILE [--world PIC]] [--dump]\n"
    "       lattix-host --data DIR [--module PATH] --lint [--werror]\n"
    "       lattix-host --data DIR [--module PATH] [--screen WxH] [STEP]... --view [--png "
    "FILE]\n"
    "       lattix-host --data DIR [--module PATH] --lsp\n"
    "       lattix-host --help\n";

}  // namespace host
