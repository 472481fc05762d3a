#include "menus/core/script_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <limits>

#include "menus/core/engine.h"
#include "menus/core/printable.h"
#include "menus/core/safe_name.h"
#include "menus/core/script_checks.h"

namespace menus {

namespace {

bool ContainsNoCase(std::string_view text, std::string_view part) {
  return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         }) != text.end();
}

bool IsWhiteSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

using script_chars::IsBlank;
using script_chars::IsPlain;

// What ScriptReader::ReadCharacter reads when the engine has no decoder.
int ByteCharacter(const char** cursor, unsigned char* /*binds*/) {
  return static_cast<unsigned char>(*(*cursor)++);
}

// Builds "menus/<name>.rmf" or "huds/<name>.hud" the way the engine formats it.
void ScriptPath(char (&path)[64], const char* name, bool isMenu) {
  if (isMenu) {
    engine::FormatString(path, static_cast<int>(sizeof path), "menus/%s.rmf", name);
  } else {
    engine::FormatString(path, static_cast<int>(sizeof path), "huds/%s.hud", name);
  }
  path[sizeof path - 1] = '\0';
}

// The engine's load of "menus/<name>.rmf" or "huds/<name>.hud"; null when
// there is no such file.
void* LoadScript(const std::string& name, bool isMenu, int& length) {
  char path[64] = {};
  ScriptPath(path, name.c_str(), isMenu);
  void* file = nullptr;
  length = engine::LoadFile(path, &file);
  return file;
}

// The text of a loaded file: its length when the engine gave one, else up to
// the terminator.
std::string_view FileText(const void* file, int length) {
  const char* text = static_cast<const char*>(file);
  return length >= 0 ? std::string_view(text, static_cast<std::size_t>(length))
                     : std::string_view(text);
}

}  // namespace

bool ScriptReader::Refused(const std::string& fileName) {
  if (IsSafeName(fileName)) {
    return false;
  }
  ReportError(false, "Refused file name %s", fileName.c_str());
  return true;
}

bool ScriptReader::RefusedCommandText(const std::string& text) {
  if (!EndsCommand(text, false) ||
      std::find(packageArgs_.begin(), packageArgs_.end(), text) == packageArgs_.end()) {
    return false;
  }
  ReportError(false, "Refused package text in a command: %s", text.c_str());
  return true;
}

void ScriptReader::Reset() {
  buffer_.reset();
  cursor_ = 0;
  gapAt_ = 0;
  gapLength_ = 0;
  packageAt_ = 0;
  packageEnd_ = 0;
  packageArgs_.clear();
  line_ = 1;
  pieces_.clear();
  depth_ = 0;
  markDepth_ = 0;
  markLine_ = 1;
  splicedBytes_ = 0;
  suggestions_ = 0;
  messageBytes_ = 0;
  spliceRefused_ = false;
  command_.clear();
  lastWord_.clear();
  lastWordInArgs_ = false;
  args_.clear();
  inCommand_ = false;
}

void ScriptReader::OpenScriptFile(std::string_view name, bool isMenu, bool wordPerCharacter) {
  Reset();
  wordPerCharacter_ = wordPerCharacter;
  const std::string fileName(name);
  if (Refused(fileName)) {
    return;
  }
  int length = 0;
  void* file = LoadScript(fileName, isMenu, length);
  if (file == nullptr) {
    return;
  }
  if (TooLarge(file, length, true)) {
    return;
  }
  const std::string_view text = FileText(file, length);
  const std::size_t start = text.find(isMenu ? "<stm" : "<hud");
  const std::size_t end = text.find(isMenu ? "</stm>" : "</hud>");
  const int startLine = start == std::string_view::npos
                            ? 1
                            : 1 + static_cast<int>(std::count(
                                      text.begin(), text.begin() + static_cast<long>(start), '\n'));
  char path[64] = {};
  ScriptPath(path, fileName.c_str(), isMenu);
  pieces_.push_back(Piece{std::numeric_limits<int>::max(), path, startLine, true, 0});
  depth_ = 1;
  markDepth_ = 1;
  markLine_ = startLine;
  if (start == std::string_view::npos || end == std::string_view::npos || end < start) {
    // Which tag is wrong, and where the block began: the author looks there.
    const char* open = isMenu ? "<stm" : "<hud";
    const char* close = isMenu ? "</stm>" : "</hud>";
    char why[200];
    if (start == std::string_view::npos) {
      // Only the framing tags are case-exact: an author who wrote "<STM>"
      // learns that, not just that nothing was found.
      const bool otherCase = ContainsNoCase(text, open);
      std::snprintf(why, sizeof why, "no \"%s\" starts a block%s", open,
                    otherCase ? isMenu
                                    ? "; the framing tags are lower-case: \"<stm\" and \"</stm>\""
                                    : "; the framing tags are lower-case: \"<hud\" and \"</hud>\""
                              : "");
    } else if (end == std::string_view::npos) {
      std::snprintf(why, sizeof why,
                    "the block that \"%s\" begins on line %d of the file never ends (no \"%s\")",
                    open, startLine, close);
    } else {
      std::snprintf(why, sizeof why, "\"%s\" comes before \"%s\"", close, open);
    }
    engine::ReleaseFileBuffer(file);
    ReportMessage(false, "File is not in the correct format", why);
    return;
  }
  const int size = static_cast<int>(end - start) + 1;
  buffer_ = EngineBuffer(size);
  if (buffer_) {
    std::memcpy(buffer_.data(), text.data() + start, static_cast<std::size_t>(size));
    buffer_.data()[size - 1] = '\0';
  }
  engine::FreeFile(file);
}

void ScriptReader::OpenScriptText(std::string_view text, bool wordPerCharacter) {
  Reset();
  wordPerCharacter_ = wordPerCharacter;
  // A text of no file: its splices are counted, but it has no place.
  pieces_.push_back(Piece{std::numeric_limits<int>::max(), {}, 1, true, 0});
  depth_ = 1;
  const int size = static_cast<int>(text.size()) + 1;
  buffer_ = EngineBuffer(size);
  if (buffer_) {
    std::memcpy(buffer_.data(), text.data(), text.size());
  }
}

std::string ScriptReader::Text() const {
  if (!buffer_) {
    return {};
  }
  std::string text(buffer_.data(), static_cast<std::size_t>(gapAt_));
  text.append(buffer_.data() + gapAt_ + gapLength_, static_cast<std::size_t>(Size() - 1 - gapAt_));
  return text;
}

void ScriptReader::AppendCut(std::string& token, int from, int length) const {
  const std::size_t room = kTokenBuffer - 1 - std::min<std::size_t>(token.size(), kTokenBuffer - 1);
  token.append(At(from), std::min<std::size_t>(room, static_cast<std::size_t>(length)));
}

bool ScriptReader::ReadPackageToken() {
  std::string key;
  while (HasMore()) {
    const int from = cursor_;
    int length = 0;
    const int c = ReadCharacter(nullptr, &length);
    if (c == '&') {
      break;
    }
    if (c == '\0') {
      // The terminator ends the key but stays the last byte of the buffer.
      cursor_ = from;
      break;
    }
    if (IsWhiteSpace(c) || c == '"') {
      if (c == '\n') {
        NewLine(from);
      }
      ReportMessage(false, "Unexpected control char (invalid character in package token)");
      return false;
    }
    Append(key, from, length);
  }
  const char* text = engine::GetPackageString(key.c_str());
  if (text == nullptr || *text == '\0') {
    ReportMessage(true, key.c_str());
    return true;
  }
  Splice(text, true, nullptr);
  return true;
}

bool ScriptReader::ReadArgs(int count) {
  if (count <= 0) {
    return false;
  }
  decode_ = engine::Imports().Get(engine::kReadCharacter);
  // Most reads are one plain word: it is scanned into the list before's
  // first text, which keeps its buffer, and stored at once.
  Token first;
  const bool scanned = count == 1 && HasMore() && cursor_ >= gapAt_;
  if (scanned) {
    spare_.resize(1);
    std::string& word = spare_.front();
    word.clear();
    if (ScanPlain(word, first) != Scanned::kCharacter && !first.inQuotes) {
      if (first.fromPackage) {
        packageArgs_.push_back(word);
      }
      args_.swap(spare_);
      lastWordInArgs_ = true;
      return false;
    }
    // A bracket alone, unless it is the "<" of a command that never closed.
    if (const int c = first.met.code;
        first.pending && first.atStart && !first.inQuotes && LoneBracket(c)) {
      StoreBracket(static_cast<char>(c));
      return true;
    }
  }
  return ReadList(count, first, scanned);
}

bool ScriptReader::ReadList(int count, const Token& first, bool resumed) {
  // Built aside and stored at the end: an error skip inside this read reads
  // arguments of its own. The texts of the list before are refilled, so their
  // buffers are kept.
  std::vector<ScriptArg> args = std::move(spare_);
  args.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::string& token = args[static_cast<std::size_t>(i)];
    // The first argument may have been begun by the scan of a one-word read.
    Token t = i == 0 && resumed ? first : Token{};
    if (i > 0 || !resumed) {
      token.clear();
    }
    // A quote still open when a bracket or the end comes swallowed the text up
    // to there: say where it opened.
    const auto unclosed = [&] {
      if (t.inQuotes) {
        ReportError(false, "Unclosed quote (opened on line %d)", t.quoteLine);
        t.inQuotes = false;
      }
    };
    while (t.pending || HasMore()) {
      if (!t.pending && cursor_ >= gapAt_ && ScanPlain(token, t) != Scanned::kCharacter) {
        break;
      }
      int from = t.met.from;
      int length = t.met.length;
      int c = t.met.code;
      if (t.pending) {
        t.pending = false;
      } else {
        from = cursor_;
        c = ReadCharacter(nullptr, &length);
      }
      if (!t.marked && !IsWhiteSpace(c) && c != '\0') {
        MarkArgument(from);
        t.marked = true;
      }
      if (c == '&') {
        if (!ReadPackageToken()) {
          args.resize(static_cast<std::size_t>(i));
          Store(std::move(args));
          return false;
        }
        continue;
      }
      if (c == '<' || c == '>') {
        unclosed();
        if (!t.atStart) {
          cursor_ = from;
          break;
        }
        // A command that never closed ends where the next one opens: that
        // one is read as a command again, not as page text.
        const bool unclosedCommand = c == '<' && inCommand_;
        if (unclosedCommand) {
          cursor_ = from;
          inCommand_ = false;
          ReportError(false, "Missing closing bracket");
        } else if (i > 0) {
          ReportNotEnough(count);
        }
        token.assign(1, static_cast<char>(c));
        if (c == '<' && !unclosedCommand) {
          packageArgs_.clear();  // a new command starts
        }
        if (!unclosedCommand) {
          inCommand_ = c == '<';
        }
        for (std::size_t filler = static_cast<std::size_t>(i) + 1; filler < args.size(); ++filler) {
          args[filler] = "error";
        }
        Store(std::move(args));
        return true;
      }
      if (c == '\n') {
        NewLine(from);
      }
      if (c == '"') {
        t.inQuotes = !t.inQuotes;
        if (t.inQuotes) {
          t.quoteLine = markLine_;
          continue;
        }
        break;
      }
      // A zero byte (the terminator, or one inside a binary file) separates
      // like white space and is never part of a text; it ends a quoted one,
      // as the engine would end a command there.
      if (c == '\0' && t.inQuotes) {
        unclosed();
        break;
      }
      if (IsWhiteSpace(c) || c == '\0') {
        if (t.inQuotes) {
          Append(token, from, length);
          t.fromPackage = t.fromPackage || InPackageText(from);
          continue;
        }
        if (t.atStart) {
          continue;
        }
        break;
      }
      Append(token, from, length);
      t.fromPackage = t.fromPackage || InPackageText(from);
      t.atStart = false;
      if (wordPerCharacter_ && !t.inQuotes && length > 1) {
        if (HasMore()) {
          const int next = cursor_;
          bool binds = false;
          int nextLength = 0;
          ReadCharacter(&binds, &nextLength);
          if (binds) {
            Append(token, next, nextLength);
          } else {
            cursor_ = next;
          }
        }
        break;
      }
    }
    if (t.fromPackage) {
      packageArgs_.push_back(token);
    }
    if (!HasMore()) {
      unclosed();
    }
  }
  const bool oneWord = count == 1 && !args.empty();
  Store(std::move(args), oneWord);
  return false;
}

ScriptReader::Decoder ScriptReader::PlainDecoder() {
  decode_ = engine::Imports().Get(engine::kReadCharacter);
  return decode_ != nullptr ? decode_ : ByteCharacter;
}

ScriptReader::Scanned ScriptReader::ScanPlain(std::string& text, Token& token) {
  // Behind the gap the text is one run of the buffer up to the terminator.
  const Decoder decode = decode_ != nullptr ? decode_ : ByteCharacter;
  const char* const run = buffer_.data() + gapLength_;
  const char* const end = run + Size();
  // A character of more bytes is a word of its own there: the careful read
  // handles it.
  const bool wide = wordPerCharacter_;
  const char* p = run + cursor_;
  const char* start = p;
  const char* from = p;
  int c = 0;
  // The cursor goes where the engine's decoder leaves it, at least a byte on
  // and never past the end. The decoder's own cursor is kept from one read
  // to the next, so a read waits on the decoder's last store alone.
  const char* next = p;
  const auto read = [&] {
    from = p;
    c = decode(&next, nullptr);
    if (next <= p) [[unlikely]] {
      c = static_cast<unsigned char>(*p);
      next = p + 1;
    }
    if (next > end) [[unlikely]] {
      next = end;
    }
    p = next;
  };
  const auto offset = [run](const char* at) { return static_cast<int>(at - run); };
  const auto take = [&](const char* stop) {
    AppendSpan(text, offset(start), offset(stop));
    // Package text is spliced at the cursor, so it never begins inside a span.
    token.fromPackage =
        token.fromPackage || (offset(start) < packageEnd_ && offset(stop) > packageAt_);
    cursor_ = offset(p);
  };
  const auto meet = [&] {
    token.met = {c, offset(from), static_cast<int>(p - from)};
    token.pending = true;
    return Scanned::kCharacter;
  };
  const auto openQuote = [&] {
    token.inQuotes = true;
    token.quoteLine = markLine_;
  };
  for (;;) {
    if (token.inQuotes) {
      // Everything up to the closing quote but package tokens, brackets and
      // zero bytes, which the careful read handles.
      start = p;
      for (;;) {
        if (p >= end) {
          from = p;
          break;
        }
        read();
        if (c == '"' || c == '&' || c == '<' || c == '>' || c == '\0') {
          break;
        }
        if (c == '\n') {
          NewLine(offset(from));
        }
        if (!IsWhiteSpace(c)) {
          token.atStart = false;
        }
      }
      take(from);
      if (from == p) {
        return Scanned::kEnd;
      }
      if (c != '"') {
        return meet();
      }
      token.inQuotes = false;
      return Scanned::kWordEnd;
    }
    if (token.atStart) {
      for (;;) {
        if (p >= end) {
          cursor_ = offset(p);
          return Scanned::kEnd;
        }
        read();
        if (!IsBlank(c)) {
          break;
        }
        if (c == '\n') {
          NewLine(offset(from));
        }
      }
      if (!token.marked) {
        MarkArgument(offset(from));
        token.marked = true;
      }
      if (c == '"') {
        cursor_ = offset(p);
        openQuote();
        continue;
      }
      if (!IsPlain(c) || (wide && p - from > 1)) {
        cursor_ = offset(p);
        return meet();
      }
      token.atStart = false;
      start = from;
    }
    for (;;) {
      if (p >= end) {
        from = p;
        break;
      }
      read();
      if (!IsPlain(c) || (wide && p - from > 1)) {
        break;
      }
    }
    take(from);
    if (from == p) {
      return Scanned::kEnd;
    }
    if (IsBlank(c)) {
      if (c == '\n') {
        NewLine(offset(from));
      }
      return Scanned::kWordEnd;
    }
    if (c == '<' || c == '>') {
      cursor_ = offset(from);  // the bracket is the next read's
      return Scanned::kWordEnd;
    }
    if (c != '"') {
      return meet();
    }
    openQuote();
  }
}

void ScriptReader::ReportNotEnough(int count) {
  // The word read before this read is the keyword whose values these are.
  char detail[160];
  std::snprintf(detail, sizeof detail, "'%s' takes %d value%s", LastWord().c_str(), count,
                count == 1 ? "" : "s");
  ReportMessage(false, "Unexpected control char (not enough params)", detail);
}

void ScriptReader::Store(std::vector<ScriptArg>&& args, bool oneWord) {
  if (lastWordInArgs_ && !oneWord) {
    lastWord_ = args_.front();  // the list that holds it is reused
  }
  lastWordInArgs_ = oneWord;
  spare_.swap(args_);
  args_.swap(args);
}

void ScriptReader::StoreBracket(char bracket) {
  spare_.resize(1);
  spare_.front().assign(1, bracket);
  if (bracket == '<') {
    packageArgs_.clear();  // a new command starts
  }
  inCommand_ = bracket == '<';
  if (lastWordInArgs_) {
    lastWord_ = args_.front();
    lastWordInArgs_ = false;
  }
  args_.swap(spare_);
}

bool ScriptReader::ExpectEnd() {
  // Most often blanks and the bracket: read as a run of no words.
  bool word = false;
  const auto stop = [&word](std::string_view) {
    word = true;
    return false;
  };
  if (ReadPlainWords(stop)) {
    return true;
  }
  if (!word && ReadArgs(1)) {
    return true;
  }
  ReportMessage(true, "Spurious parameters");
  return false;
}

void ScriptReader::SkipToControl() {
  // An error met while skipping does not start a skip of its own: the one
  // running goes on, and the stack stays flat however many errors there are.
  if (skipping_) {
    return;
  }
  skipping_ = true;
  ReadToBracket();
  skipping_ = false;
}

bool ScriptReader::ReadToBracket() {
  while (HasMore()) {
    if (ReadPlainWords([](std::string_view) { return true; }) || (HasMore() && ReadArgs(1))) {
      return true;
    }
  }
  return false;
}

void ScriptReader::ReportUnknown(bool skip, engine::Format unknown, const std::string& word,
                                 const std::string& suggestion) {
  char message[256];
  std::snprintf(message, sizeof message, unknown.text, word.c_str());
  ReportMessage(skip, message, suggestion.empty() ? nullptr : suggestion.c_str());
}

void ScriptReader::ReportMessage(bool skip, const char* message, const char* detail,
                                 const char* more) {
  // Past the limit an error is still handled, only not shown.
  if (messageBytes_ <= kMaxMessageBytes) {
    ShowMessage(message, detail, more);
  }
  if (skip) {
    SkipToControl();
  }
}

void ScriptReader::ShowMessage(const char* message, const char* detail, const char* more) {
  char text[256];
  std::snprintf(text, sizeof text, "%s", message);
  const std::string command = Printable(command_);
  const std::string shown = Printable(text);
  std::string details[3];
  int count = 0;
  for (const char* line : {detail, more}) {
    if (line != nullptr) {
      details[count++] = kDetailIndent + Printable(line);
    }
  }
  if (const std::string place = Place(); !place.empty()) {
    details[count++] = kDetailIndent + (kPlaceMark + Printable(place));
  }
  std::size_t bytes = command.size() + shown.size() + 32;
  for (int i = 0; i < count; ++i) {
    bytes += details[i].size() + 1;
  }
  messageBytes_ += bytes;
  if (messageBytes_ > kMaxMessageBytes) {
    engine::PrintDeveloper("^1%d : Command \"%s\" : %s\n", line_, command.c_str(),
                           kTooManyMessages);
    engine::PrintDeveloper("%smore than %d KB of script errors in one block\n", kDetailIndent,
                           static_cast<int>(kMaxMessageBytes >> 10));
    return;
  }
  engine::PrintDeveloper("^1%d : Command \"%s\" : %s\n", line_, command.c_str(), shown.c_str());
  for (int i = 0; i < count; ++i) {
    engine::PrintDeveloper("%s\n", details[i].c_str());
  }
}

bool ScriptReader::TooLarge(void* file, int length, bool framed) {
  const std::size_t size = FileText(file, length).size();
  if (size <= static_cast<std::size_t>(kMaxScriptFileBytes)) {
    return false;
  }
  if (framed) {
    engine::ReleaseFileBuffer(file);
  } else {
    engine::FreeFile(file);
  }
  ReportError(false, "File is too large (%ld bytes; at most %d)", static_cast<long>(size),
              kMaxScriptFileBytes);
  return true;
}

void ScriptReader::IncludeFile(std::string_view name, bool isMenu) {
  const std::string fileName(name);
  if (Refused(fileName)) {
    return;
  }
  int length = 0;
  void* file = LoadScript(fileName, isMenu, length);
  if (file == nullptr) {
    char message[256];
    std::snprintf(message, sizeof message, "Unable to include %s", fileName.c_str());
    char path[64] = {};
    ScriptPath(path, fileName.c_str(), isMenu);
    const std::string suggestion = NearestScriptFile(*this, fileName, isMenu);
    ReportMessage(false, message, (std::string("no file ") + path).c_str(),
                  suggestion.empty() ? nullptr : suggestion.c_str());
    return;
  }
  if (TooLarge(file, length, false)) {
    return;
  }
  char path[64] = {};
  ScriptPath(path, fileName.c_str(), isMenu);
  Splice(FileText(file, length), false, path);
  engine::FreeFile(file);
}

bool ScriptReader::Splice(std::string_view text, bool fromPackage, const char* file) {
  if (!buffer_) {
    return false;
  }
  // Past a limit the block splices nothing more, and says so once: a piece
  // that includes itself twice would otherwise try again at every branch.
  if (spliceRefused_) {
    return false;
  }
  const long length = static_cast<long>(text.size());
  // Never behind the terminator: the buffer must stay zero-terminated.
  cursor_ = std::min(cursor_, Size() - 1);
  LeavePieces(cursor_);
  // The block's own text is the first piece.
  if (depth_ > static_cast<std::size_t>(kMaxSpliceDepth)) {
    char detail[80];
    std::snprintf(detail, sizeof detail, "includes and package texts nested %d deep",
                  kMaxSpliceDepth);
    spliceRefused_ = true;
    ReportMessage(false, "Too much included text", detail);
    return false;
  }
  if (length > kMaxSplicedBytes - splicedBytes_) {
    spliceRefused_ = true;
    ReportMessage(false, "Too much included text",
                  "more than 1 MB of included and package text in one block");
    return false;
  }
  splicedBytes_ += length;
  char* data = buffer_.data();
  // The gap moves to the cursor: what was read since the last splice goes
  // in front of it.
  if (cursor_ > gapAt_) {
    std::memmove(data + gapAt_, data + gapAt_ + gapLength_,
                 static_cast<std::size_t>(cursor_ - gapAt_));
  } else if (cursor_ < gapAt_) {
    std::memmove(data + cursor_ + gapLength_, data + cursor_,
                 static_cast<std::size_t>(gapAt_ - cursor_));
  }
  gapAt_ = cursor_;
  if (gapLength_ < length) {
    const int physical = buffer_.size();
    const long wanted = std::max<long>(physical + length, 2L * physical);
    const int capacity = static_cast<int>(std::min<long>(wanted, physical + length + (1L << 28)));
    EngineBuffer grown(capacity);
    if (!grown) {
      return false;
    }
    const int after = physical - gapAt_ - gapLength_;
    std::memcpy(grown.data(), data, static_cast<std::size_t>(gapAt_));
    std::memcpy(grown.data() + capacity - after, data + gapAt_ + gapLength_,
                static_cast<std::size_t>(after));
    gapLength_ = capacity - gapAt_ - after;
    buffer_ = std::move(grown);
    data = buffer_.data();
  }
  // The text fills the end of the gap, right before the unread bytes.
  gapLength_ -= static_cast<int>(length);
  std::memcpy(data + gapAt_ + gapLength_, text.data(), text.size());
  if (cursor_ < packageEnd_) {
    packageEnd_ += static_cast<int>(length);  // spliced into package text
  } else if (fromPackage) {
    packageAt_ = cursor_;
    packageEnd_ = cursor_ + static_cast<int>(length);
  }
  if (depth_ > 0) {
    LeavePieces(cursor_);
    // The pieces round the cursor now end later by the text put in.
    for (std::size_t i = 1; i < depth_; ++i) {
      pieces_[i].end += static_cast<int>(length);
    }
    const Piece& here = pieces_[depth_ - 1];
    Piece piece =
        file != nullptr
            ? Piece{cursor_ + static_cast<int>(length), file, 1, true, here.line}
            : Piece{cursor_ + static_cast<int>(length), here.file, here.line, false, here.line};
    markDepth_ = std::min(markDepth_, depth_);
    pieces_.resize(depth_);
    pieces_.push_back(std::move(piece));
    ++depth_;
  }
  return true;
}

std::string ScriptReader::Place() const {
  if (markDepth_ == 0 || markDepth_ > pieces_.size() || pieces_.front().file.empty()) {
    return {};
  }
  std::size_t i = markDepth_ - 1;
  std::string place = pieces_[i].file + ":" + std::to_string(markLine_);
  for (; i > 0; --i) {
    if (pieces_[i].counts) {
      place += ", included from " + pieces_[i - 1].file + ":" + std::to_string(pieces_[i].fromLine);
    }
  }
  return place;
}

}  // namespace menus
