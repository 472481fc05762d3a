// Reads one script (a menu block, a HUD, a defines file or an inline text) and
// hands it out in argument lists. Commands stand in angle brackets; the reader
// knows no keywords, it only separates arguments, reports the brackets,
// resolves "&PACKAGE_KEY&" tokens, splices includes and counts lines.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "menus/core/engine_buffer.h"
#include "menus/core/format.h"

namespace menus {

#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
inline constexpr bool kFuzzBuild = true;
#else
inline constexpr bool kFuzzBuild = false;
#endif

// A developer line that starts with this gives the detail of the script error
// line before it; the lint joins the two.
inline constexpr char kDetailIndent[] = "    ";
// The detail line that names the error's file and line.
inline constexpr char kPlaceMark[] = "at ";

// One argument of a read: a text, possibly empty; "<" or ">" for a bracket.
using ScriptArg = std::string;

namespace script_chars {
// White space and the zero byte: what separates words.
inline constexpr std::uint64_t kBlank = std::uint64_t{1} | std::uint64_t{1} << '\t' |
                                        std::uint64_t{1} << '\n' | std::uint64_t{1} << '\r' |
                                        std::uint64_t{1} << ' ';
// The characters a read must look at: blanks, quotes, brackets and '&'.
inline constexpr std::uint64_t kNotPlain = kBlank | std::uint64_t{1} << '"' |
                                           std::uint64_t{1} << '&' | std::uint64_t{1} << '<' |
                                           std::uint64_t{1} << '>';
constexpr bool IsBlank(int c) {
  return static_cast<unsigned>(c) <= ' ' && ((kBlank >> c) & 1u) != 0;
}
constexpr bool IsPlain(int c) {
  return static_cast<unsigned>(c) > '>' || ((kNotPlain >> c) & 1u) == 0;
}
}  // namespace script_chars

class ScriptReader {
 public:
  // Tokens and package keys longer than this are cut to one byte less.
  static constexpr int kTokenBuffer = 4096;
  // Limits on spliced text (includes and package texts), so that a file that
  // includes itself or a package text holding its own token ends: how deep
  // splices may stand inside one another, and how much text they may put in.
  // Side by side, splices are only counted by their bytes.
  // A fuzzed input that includes itself meets them on every run: small ones
  // keep a run short and still reach every check on them.
  static constexpr int kMaxSpliceDepth = kFuzzBuild ? 16 : 64;
  static constexpr long kMaxSplicedBytes = kFuzzBuild ? 16L << 10 : 1L << 20;
  // A script file (or included file) larger than this is refused whole, so
  // that no download can hold the game's thread or memory with one page.
  static constexpr int kMaxScriptFileBytes = 4 << 20;

  ScriptReader() = default;
  ScriptReader(const ScriptReader&) = delete;
  ScriptReader& operator=(const ScriptReader&) = delete;

  // Loads "menus/<name>.rmf" (between "<stm" and "</stm>") or "huds/<name>.hud"
  // (between "<hud" and "</hud>"). Stays empty when the file is missing, badly
  // framed or the name is refused.
  void OpenScriptFile(std::string_view name, bool isMenu, bool wordPerCharacter);
  // Reads a copy of `text`.
  void OpenScriptText(std::string_view text, bool wordPerCharacter);

  // Reads the next `count` arguments; true when it stopped at a bracket (the
  // list then ends with the bracket and "error" fillers up to `count`).
  bool ReadArgs(int count);
  // Argument `index` of the last read; empty when there is no such argument.
  const ScriptArg& Arg(int index) const {
    return index >= 0 && index < ArgCount() ? args_[static_cast<std::size_t>(index)] : kNoArg;
  }
  int ArgCount() const { return static_cast<int>(args_.size()); }
  // Hands each plain word of running text from the cursor to `sink`
  // (a std::string_view followed by a zero byte, as the engine's text calls
  // want it, valid during the call; false stops the read), as
  // one-word reads would read them, but without building argument lists.
  // A bracket that a one-word read would return alone ends the run: it is
  // read, and the result is true, as ReadArgs(1) would return it. Stops
  // before what those reads handle with care (a quote, a package token, a
  // character that is a word of its own, text in front of the gap, the "<"
  // of a command that never closed) and at the end of the text, so that
  // ReadArgs goes on from there.
  // The words are running text or skipped, never values of a command, so
  // none is kept for the checks of command text. `sink` must not read or
  // splice; it returns false to do so.
  template <class Sink>
  bool ReadPlainWords(Sink&& sink);
  // Reads one argument; anything but a bracket is "Spurious parameters".
  bool ExpectEnd();
  // Throws away arguments up to and including the next bracket.
  void SkipToControl();
  // Reads arguments up to and including the next bracket, as one-word reads
  // would, keeping none; true when it met one.
  bool ReadToBracket();

  // Prints "^1<line> : Command "<command>" : <message>" as a developer line;
  // with `skip` the rest of the faulty command is thrown away.
  template <class... A>
  void ReportError(bool skip, engine::Format format, A... args) {
    static_assert(((std::is_arithmetic_v<A> || std::is_pointer_v<A>)&&...),
                  "pass texts as const char*");
    if constexpr (sizeof...(args) == 0) {
      ReportMessage(skip, format.text);
    } else {
      char message[256];
      std::snprintf(message, sizeof message, format.text, args...);
      ReportMessage(skip, message);
    }
  }
  // The same with a message that is printed as it is; a `detail` follows on
  // a developer line of its own, so the message itself stays as players and
  // tools know it.
  void ReportMessage(bool skip, const char* message, const char* detail = nullptr,
                     const char* more = nullptr);
  // "`unknown`" formatted with `word`, and `suggestion` (a "did you mean"
  // line, or empty) on a line of its own.
  void ReportUnknown(bool skip, engine::Format unknown, const std::string& word,
                     const std::string& suggestion);
  // Whether a message may still look for the nearest known word: a few
  // dozen a block, so that a block of nothing but mistakes stays cheap.
  bool Suggests() { return suggestions_ < kMaxSuggestions && ++suggestions_ > 0; }
  // Whether the data folder has each file the block's lines name, as far as
  // asked: the engine loads a file whole to tell, so each is asked once.
  std::unordered_map<std::string, bool>& KnownFiles() { return knownFiles_; }
  static constexpr int kMaxSuggestions = 64;
  // The script errors a block may print: past them one line says the rest
  // are not shown, so that a block included into itself deep down, with a
  // long place on every line, prints no more than this at each build. A
  // page of a thousand plain mistakes stays well within it.
  static constexpr std::size_t kMaxMessageBytes = 256 << 10;
  static constexpr char kTooManyMessages[] = "Too many errors: the rest of them are not shown";
  // "not enough params", naming the keyword read last and the values it takes.
  void ReportNotEnough(int count);

  // Splices "menus/<name>.rmf" or "huds/<name>.hud" (unframed) at the cursor.
  void IncludeFile(std::string_view name, bool isMenu);
  // Splices `text` at the cursor; it is read next. Past the splice limits (or
  // on an empty reader) nothing changes and the result is false.
  bool InsertAtCursor(std::string_view text) { return Splice(text, false, nullptr); }

  // Empty: nothing was loaded.
  bool IsEmpty() const { return !buffer_; }
  // True while there is text left to read.
  bool HasMore() const { return buffer_ && cursor_ < Size(); }
  int Line() const { return line_; }
  // Where the argument read last begins in the data folder: "menus/x.rmf:12",
  // with ", included from menus/y.rmf:3" for each include round it; package
  // and cvar texts stand where their token or keyword does. Empty for a
  // text that comes from no file.
  std::string Place() const;
  // The keyword being handled, shown in error lines.
  const std::string& Command() const { return command_; }
  void SetCommand(std::string_view command) { command_ = command; }
  bool WordPerCharacter() const { return wordPerCharacter_; }
  // Byte offset of the cursor and the buffer size (terminator included).
  int CursorOffset() const { return cursor_; }
  int Size() const { return buffer_.size() - gapLength_; }
  // The buffer text (for tests and tools).
  std::string Text() const;

  // True, with a script error, for a name from a script that may not go
  // into a path or a console line.
  bool Refused(const std::string& fileName);
  // True, with a script error, when `text` (an argument of the command being
  // read) holds text of a string package and would end the console command
  // it goes into. A script's own ';' stays: it wrote the command.
  bool RefusedCommandText(const std::string& text);

 private:
  void Reset();
  // Reads one character at the cursor; returns its code and byte count.
  // Inline: it runs once per character of every script.
  int ReadCharacter(bool* binds, int* length) {
    const char* start = At(cursor_);
    const char* next = start;
    unsigned char bindFlag = 0;
    int code = decode_ != nullptr ? decode_(&next, binds != nullptr ? &bindFlag : nullptr) : 0;
    long advanced = next - start;
    if (advanced <= 0) {
      // An engine that does not decode: one byte per character.
      code = static_cast<unsigned char>(*start);
      advanced = 1;
    }
    advanced = std::min<long>(advanced, Size() - cursor_);
    cursor_ += static_cast<int>(advanced);
    *length = static_cast<int>(advanced);
    if (binds != nullptr) {
      *binds = bindFlag != 0;
    }
    return code;
  }
  using Decoder = int (*)(const char** cursor, unsigned char* binds);
  // The engine's decoder for a read behind the gap, or one byte a character.
  Decoder PlainDecoder();
  // What a scan of plain text met: the end of the text, the blank that ends
  // a word, or a character the careful read must handle (already read).
  enum class Scanned { kEnd, kWordEnd, kCharacter };
  struct Character {
    int code = 0;
    int from = 0;
    int length = 0;
  };
  // Where the read of one argument stands.
  struct Token {
    bool atStart = true;  // nothing but blanks read
    bool marked = false;
    bool fromPackage = false;
    bool inQuotes = false;
    int quoteLine = 0;
    bool pending = false;  // `met` is read but not handled yet
    Character met;
  };
  // The careful read of `count` arguments; with `resumed` the first goes on
  // from `first`, begun by a scan.
  bool ReadList(int count, const Token& first, bool resumed);
  // Reads blanks, a plain word and quoted text from the cursor, which stands
  // behind the gap, as spans of the buffer: the common case of a read.
  Scanned ScanPlain(std::string& text, Token& token);
  // Adds the bytes of `[from, end)`, within the token buffer's limit.
  void AppendSpan(std::string& token, int from, int end) const {
    const std::size_t room =
        kTokenBuffer - 1 - std::min<std::size_t>(token.size(), kTokenBuffer - 1);
    token.append(At(from), std::min<std::size_t>(room, static_cast<std::size_t>(end - from)));
  }
  // The word of the last one-word read.
  const std::string& LastWord() const { return lastWordInArgs_ ? args_.front() : lastWord_; }
  // Handles "&KEY&"; false when the read must stop.
  bool ReadPackageToken();
  // Adds the character's bytes to `token`, within the token buffer's limit.
  void Append(std::string& token, int from, int length) const {
    if (length == 1 && token.size() < kTokenBuffer - 1) {
      token.push_back(*At(from));  // the common case, kept inline
      return;
    }
    AppendCut(token, from, length);
  }
  void AppendCut(std::string& token, int from, int length) const;
  // `file` names where the text comes from; null pins it to the place of
  // the cursor (package and cvar texts).
  bool Splice(std::string_view text, bool fromPackage, const char* file);
  // A line break at `offset`.
  void NewLine(int offset) {
    ++line_;
    LeavePieces(offset);
    if (depth_ > 0 && pieces_[depth_ - 1].counts) {
      ++pieces_[depth_ - 1].line;
    }
  }
  // Leaves the spliced pieces that end at or before `offset`. They stay in
  // the list until a splice reuses their place, so the place of an argument
  // that began in one is still known after the read went past its end.
  void LeavePieces(int offset) {
    while (depth_ > 1 && offset >= pieces_[depth_ - 1].end) {
      --depth_;
    }
  }
  // An argument begins at `offset`: its place is noted.
  void MarkArgument(int offset) {
    LeavePieces(offset);
    markDepth_ = depth_;
    markLine_ = depth_ > 0 ? pieces_[depth_ - 1].line : line_;
  }
  // Prints one script error and its detail lines.
  void ShowMessage(const char* message, const char* detail = nullptr, const char* more = nullptr);
  // Releases a loaded file beyond the size limit, with a script error.
  bool TooLarge(void* file, int length, bool framed);
  bool InPackageText(int offset) const { return offset >= packageAt_ && offset < packageEnd_; }
  // The byte at a text offset. The buffer keeps a gap at the place of the
  // last splice, so a splice moves only what was read since the one before
  // and the whole read stays linear in the text.
  char* At(int offset) const {
    return buffer_.data() + offset + (offset >= gapAt_ ? gapLength_ : 0);
  }
  // Makes `args` the result; the list it replaces is kept for the next read.
  // `oneWord`: its only argument is the word of a one-word read.
  void Store(std::vector<ScriptArg>&& args, bool oneWord = false);
  // A bracket that a one-word read returns alone, at the cursor's character
  // `c` (read already): not the "<" of a command that never closed.
  bool LoneBracket(int c) const { return c == '>' || (c == '<' && !inCommand_); }
  // Makes the bracket just read the result of a one-word read.
  void StoreBracket(char bracket);

  static inline const ScriptArg kNoArg;

  EngineBuffer buffer_;
  // The engine's character decoder, taken from the table once per read
  // rather than once per character; null when the engine has none.
  int (*decode_)(const char** cursor, unsigned char* binds) = nullptr;
  int cursor_ = 0;
  int gapAt_ = 0;
  int gapLength_ = 0;
  // The text offsets that hold package text not yet read past, and the
  // arguments of the command being read that took bytes from there.
  int packageAt_ = 0;
  int packageEnd_ = 0;
  std::vector<std::string> packageArgs_;
  int line_ = 1;
  // The source map: the block's file first, then each splice the cursor is
  // inside, innermost last.
  struct Piece {
    int end;           // text offset just past it
    std::string file;  // where its text comes from
    int line;          // the cursor's line in `file`
    bool counts;       // its line breaks are the file's (not a package's)
    int fromLine;      // the line of the piece round it where it was put
  };
  std::vector<Piece> pieces_;
  std::size_t depth_ = 0;  // the pieces the cursor is inside
  std::size_t markDepth_ = 0;
  int markLine_ = 1;
  bool wordPerCharacter_ = false;
  bool skipping_ = false;
  // Between a command's "<" and its ">".
  bool inCommand_ = false;
  long splicedBytes_ = 0;
  int suggestions_ = 0;
  std::unordered_map<std::string, bool> knownFiles_;
  std::size_t messageBytes_ = 0;
  bool spliceRefused_ = false;
  std::string command_;
  // The word of the last one-word read, copied only when the list that
  // holds it is replaced by another kind of read.
  std::string lastWord_;
  bool lastWordInArgs_ = false;
  std::vector<ScriptArg> args_;
  std::vector<ScriptArg> spare_;  // the list before, reused for the next read
};

template <class Sink>
bool ScriptReader::ReadPlainWords(Sink&& sink) {
  using script_chars::IsBlank;
  using script_chars::IsPlain;
  if (!HasMore() || cursor_ < gapAt_) {
    return false;
  }
  const Decoder decode = PlainDecoder();
  // Behind the gap the text is one run of the buffer up to the terminator.
  char* const run = buffer_.data() + gapLength_;
  const char* const end = run + Size();
  const bool wide = wordPerCharacter_;
  const char* p = run + cursor_;
  const char* from = p;
  int c = 0;
  // The cursor goes where the engine's decoder leaves it, at least a byte on
  // and never past the end. A character that takes the terminator with it
  // reads as a quote, so that the careful read takes its word; the
  // terminator itself is a blank, so a word never runs past the end.
  // The decoder's cursor stays where it left it, so that one character's
  // read waits on the decoder's last store alone, not on a copy made here.
  const char* next = p;
  const auto read = [&] {
    from = p;
    c = decode(&next, nullptr);
    if (next <= p || next >= end) [[unlikely]] {
      if (next <= p) {
        c = static_cast<unsigned char>(*p);
        next = p + 1;
      }
      if (next >= end) {
        next = end;
        c = c == '\0' ? c : '"';
      }
    }
    p = next;
  };
  const auto offset = [run](const char* at) { return static_cast<int>(at - run); };
  // The place noted for the last word holds for the next one on its line
  // and in its piece: the word is marked only when either changed.
  bool marked = false;
  int markedUntil = 0;  // where the piece of the mark ends
  const auto mark = [&](int at) {
    if (!marked || at >= markedUntil) {
      MarkArgument(at);
      marked = true;
      markedUntil = depth_ > 1 ? pieces_[depth_ - 1].end : std::numeric_limits<int>::max();
    }
  };
  // The bracket at `from` is read: it is the result.
  const auto bracket = [&] {
    MarkArgument(offset(from));
    cursor_ = offset(p);
    StoreBracket(static_cast<char>(c));
    return true;
  };
  for (;;) {
    do {
      if (p >= end) {
        cursor_ = offset(p);
        return false;
      }
      read();
      if (c == '\n') {
        NewLine(offset(from));
        marked = false;
      }
    } while (IsBlank(c));
    if (!IsPlain(c) || (wide && p - from > 1)) {
      if (LoneBracket(c)) {
        return bracket();
      }
      cursor_ = offset(from);
      return false;
    }
    const char* const start = from;
    if (wide) {
      do {
        read();
      } while (IsPlain(c) && p - from == 1);
    } else {
      do {
        read();
      } while (IsPlain(c));
    }
    const bool atBracket = c == '<' || c == '>';
    if (!atBracket && !IsBlank(c)) {
      // A quote, a package token or a wide character inside the word: the
      // careful read takes the whole word again.
      cursor_ = offset(start);
      return false;
    }
    mark(offset(start));
    const std::string_view word(
        start, std::min<std::size_t>(static_cast<std::size_t>(from - start), kTokenBuffer - 1));
    if (c == '\n') {
      NewLine(offset(from));
      marked = false;
    }
    cursor_ = offset(atBracket ? from : p);
    // The byte after the word (the one that ended it, or the first one past
    // the token limit) is read already: it holds a zero byte while the sink
    // runs.
    char* const after = run + offset(word.data() + word.size());
    const char ended = *after;
    *after = '\0';
    const bool more = sink(word);
    *after = ended;
    if (!more) {
      return false;
    }
    if (atBracket) {
      if (LoneBracket(c)) {
        return bracket();
      }
      return false;
    }
  }
}

}  // namespace menus
