#include "menus/pages/stm.h"

#include <algorithm>
#include <cmath>

#include "menus/core/engine.h"
#include "menus/core/printable.h"
#include "menus/core/script_reader.h"
#include "menus/input/keys.h"
#include "menus/pages/block_checks.h"
#include "menus/pages/control.h"
#include "menus/pages/control_host.h"
#include "menus/pages/frame.h"
#include "menus/pages/page.h"
#include "menus/pages/page_host.h"
#include "menus/pages/styled_text.h"

namespace menus {

namespace {

// What a block's running text and controls may hold: four bytes for each
// byte of its script (includes and package texts counted) and a constant.
// Running text counts what the layout holds; a control counts what one
// takes in memory, rounded up.
constexpr std::size_t kBudgetPerScriptByte = 4;
constexpr std::size_t kBudgetAllowance = 8u << 20;
constexpr std::size_t kControlCost = 1024;
static_assert(Stm::kMaxNesting == 64, "the nesting message names the limit");

engine::Colour WithAlpha(engine::Colour colour, float alpha) {
  if (alpha >= 1.0f) {
    return colour;
  }
  const float a = static_cast<float>(colour >> 24) * std::max(0.0f, alpha);
  return (colour & 0x00ffffffu) | (static_cast<engine::Colour>(std::lround(a)) << 24);
}

// std::lround of a text width, without a library call for each word: a
// width that is not negative and not huge rounds exactly in double.
int RoundWidth(float width) {
  if (width >= 0.0f && width < 1e9f) {
    return static_cast<int>(static_cast<double>(width) + 0.5);
  }
  return static_cast<int>(std::lround(width));
}

}  // namespace

Stm::Stm(Frame& frame, std::string name) : frame_(&frame), name_(std::move(name)) {
  frame.page->ContentChanged();
}

std::unique_ptr<Stm> Stm::Create(Frame& frame, const std::string& name) {
  PageBuildState& build = frame.page->Build();
  if (!build.Enter(name)) {
    return nullptr;
  }
  const PageBuild scope(frame.page->Host());
  std::unique_ptr<Stm> stm(new Stm(frame, name));
  const bool loaded = stm->Load();
  build.Leave();
  if (!loaded) {
    return nullptr;
  }
  return stm;
}

Stm::~Stm() {
  frame_->page->BlockGoing(*this);
  for (const CvarSetting& setting : exitSettings) {
    engine::CvarSet(setting.cvar.c_str(), setting.value.c_str());
  }
  controls_.clear();
  background.reset();
  frame_->page->ContentChanged();
}

bool Stm::AddHotKey(PageHotKey hotKey) {
  const bool first = hotKey.key <= 0 || hotKeyNumbers_.insert(hotKey.key).second;
  hotKeys_.push_back(std::move(hotKey));
  return first;
}

Page& Stm::GetPage() const {
  return *frame_->page;
}

const DefineTables* Stm::Tables() const {
  return GetPage().Tables();
}

bool Stm::Load() {
  engine::PrintDeveloper("Creating STM %s...\n", Printable(name_).c_str());
  textFont_ = engine::RegisterFont("small", 0, 1.0f);
  font.font = static_cast<std::uint32_t>(textFont_);
  wordPerCharacter_ = engine::WordPerCharacterMode();

  Page& page = GetPage();
  if (page.Build().Depth() > static_cast<std::size_t>(kMaxNesting)) {
    // Said where the frame statement stands, in the block that shows this one.
    if (const DefineTables* tables = Tables(); tables != nullptr && tables->reporter != nullptr) {
      char detail[128];
      std::snprintf(detail, sizeof detail, "'%s' would be block %d of a chain of frames",
                    Printable(name_).c_str(), static_cast<int>(page.Build().Depth()));
      tables->reporter->ReportMessage(false, "Blocks nested too deep (at most 64)", detail);
    }
    return false;
  }
  ScriptReader reader;
  reader.OpenScriptFile(name_, page.IsMenuPage(), wordPerCharacter_);
  if (reader.IsEmpty()) {
    return false;
  }
  if (page.Build().Charge(static_cast<std::size_t>(reader.Size()), kMaxBuildBytes)) {
    reader.ReportMessage(false, "Page too large: the rest of it is left out",
                         "its blocks read more than 16 MB of script, each block counted as "
                         "often as a frame shows it");
  }
  const int lineHeight =
      static_cast<int>(std::lround(engine::FontHeight(textFont_, page.space.scaleY)));
  layout.Begin(frame_->width, frame_->height, frame_->inset, lineHeight);
  layout.SetRounding(frame_->widthGain, frame_->insetGain);
  // Names that are neither defined nor numbers are reported with this
  // block's lines; a frame statement builds its block inside this one.
  struct ReportTo {
    const DefineTables* tables;
    ScriptReader* before;
    ReportTo(const DefineTables* t, ScriptReader& r)
        : tables(t), before(t != nullptr ? t->reporter : nullptr) {
      if (tables != nullptr) {
        tables->reporter = &r;
      }
    }
    ~ReportTo() {
      if (tables != nullptr) {
        tables->reporter = before;
      }
    }
    ReportTo(const ReportTo&) = delete;
    ReportTo& operator=(const ReportTo&) = delete;
  } reportTo(Tables(), reader);

  bool runOpen = false;
  // Running text goes word by word straight into the layout; the rest of a
  // block is read with care. No command stands inside a run of plain words:
  // its words share one style.
  std::optional<TextMeasure> measure;
  const auto addWord = [&](std::string_view word) {
    runOpen = true;
    if (WithinBudget(reader, 0)) {
      if (!measure) {
        measure = PrepareText();
      }
      AddText(word, *measure);
    }
    return !overBudget_;
  };
  while (reader.HasMore() && !overBudget_ && !page.Build().Cut()) {
    measure.reset();
    if (!reader.ReadPlainWords(addWord)) {
      if (!reader.HasMore() || overBudget_) {
        break;
      }
      if (!reader.ReadArgs(1)) {
        runOpen = true;
        if (const std::string& word = reader.Arg(0); !word.empty() && WithinBudget(reader, 0)) {
          AddText(word);
        }
        continue;
      }
    }
    if (runOpen) {
      layout.EndRun();
      runOpen = false;
    }
    // A ">" that closes no command opens none either.
    if (reader.Arg(0) == ">") {
      reader.ReportError(false, "Closing bracket without a command");
    } else if (reader.HasMore()) {
      reader.ReadArgs(1);
      reader.SetCommand(reader.Arg(0));
      page.Host().ReadCommand(*this, reader);
    }
  }
  layout.EndRun();
  layout.Finish(&reader);

  std::erase_if(controls_, [](const std::unique_ptr<Control>& c) { return !c->IsValid(); });
  // Controls went: whatever looked at them while the block was read looks again.
  frame_->page->ContentChanged();
  // Lines are aligned when they end: positions are final only now.
  for (const auto& control : controls_) {
    control->PlaceAtCursor();
    control->Layout(&reader);
  }
  // Changes the block made itself while it was read do not count.
  for (CvarWatch& watch : links_) {
    watch.count = watch.cvar->modificationCount;
  }
  startTime = page.TimeNow();
  if (autoScrollSpeed != 0.0f) {
    timeout = -1.0f;
  }
  return true;
}

Stm::TextMeasure Stm::PrepareText() {
  const TextMeasure measure{font.Handle(), GetPage().space.TextScale(),
                            engine::Imports().Get(engine::kStringWidth)};
  // Every word of a run asks for the same blank; the engine measures it once
  // per font and scale.
  if (!space_ || space_->font != measure.handle || space_->scale != measure.scale) {
    space_ = SpaceWidth{
        measure.handle, measure.scale,
        static_cast<int>(std::lround(engine::StringWidth(" ", measure.handle, measure.scale)))};
  }
  layout.SetTextStyle(font.font, font.tint, font.speed, space_->width);
  return measure;
}

void Stm::AddText(std::string_view word, const TextMeasure& measure) {
  const float width =
      measure.width != nullptr ? measure.width(word.data(), measure.handle, measure.scale) : 0.0f;
  layout.AddWord(word, RoundWidth(width));
}

std::size_t Stm::BudgetFor(int scriptBytes) {
  return kBudgetPerScriptByte * static_cast<std::size_t>(std::max(0, scriptBytes)) +
         kBudgetAllowance;
}

bool Stm::CheckBudget(ScriptReader& reader) {
  budgetFor_ = reader.Size();
  budget_ = BudgetFor(budgetFor_);
  if (controlsCost_ + layout.HeldBytes() <= budget_) {
    return true;
  }
  if (!overBudget_) {
    overBudget_ = true;
    reader.ReportError(false, "Block too large: the rest of it is left out");
  }
  return false;
}

void Stm::AddControl(std::unique_ptr<Control> control, ScriptReader* reader) {
  if (reader != nullptr && !WithinBudget(*reader, kControlCost)) {
    return;
  }
  control->ScaleToScreen();
  // Overlays sit on another object; they take no room in the flow.
  if (!control->flags.overlay) {
    control->box = layout.PlaceBox(control->place.restOfLine ? 0 : control->screen.width,
                                   control->screen.height, reader, control->WidthGain());
    control->PlaceAtCursor();
    if (reader != nullptr) {
      CheckControlInFrame(*reader, *this, *control);
    }
  }
  controls_.push_back(std::move(control));
}

int Stm::MaxScroll() const {
  return std::max(0, layout.ContentHeight() - frame_->height);
}

int Stm::MaxScrollX() const {
  return std::max(0, layout.ContentWidth() - frame_->width);
}

void Stm::ScrollXTo(int pixels) {
  scrollX_ = std::clamp(pixels, 0, MaxScrollX());
}

bool Stm::Overflows() const {
  return ScrollOffset() != 0 || scrollX_ != 0 || layout.ContentHeight() > frame_->height ||
         layout.ContentWidth() > frame_->width;
}

void Stm::ScrollTo(int pixels) {
  userScroll_ = std::clamp(pixels, 0, MaxScroll());
}

void Stm::ScrollBy(int pixels) {
  ScrollTo(userScroll_ + pixels);
}

void Stm::ScrollIntoView(const Control& control) {
  if (control.flags.overlay || control.box < 0) {
    return;
  }
  const int top = control.screen.y + control.screen.yoff - scroll_;
  const int bottom = top + control.screen.height;
  if (top < userScroll_) {
    ScrollTo(top);
  } else if (bottom > userScroll_ + frame_->height) {
    ScrollTo(bottom - frame_->height);
  }
  const int left = control.screen.x + control.screen.xoff;
  const int right = left + control.screen.width;
  if (left < scrollX_) {
    ScrollXTo(left);
  } else if (right > scrollX_ + frame_->width) {
    ScrollXTo(right - frame_->width);
  }
}

int Stm::NextTabStop() {
  const std::vector<int>& stops = layout.TabStops();
  if (stops.empty()) {
    return 0;
  }
  return stops[nextTab_++ % stops.size()];
}

void Stm::NoteKey(int key, bool release) {
  // Only a press ends the wait: the release of the click that started it
  // comes right after.
  if (key == key::kMouse1 && !release) {
    waitingFor_ = nullptr;
  }
  seenInput = true;
}

void Stm::FireHotKeys(int key, bool release) {
  // The key that made a control take the keyboard is that control's alone.
  if (release || GetPage().Host().KeyboardCaptured()) {
    return;
  }
  for (const PageHotKey& hot : hotKeys_) {
    if (hot.key != key && hot.key != 0) {
      continue;
    }
    const std::string& command =
        hot.cvar != nullptr && hot.cvar->value != 0.0f ? hot.command2 : hot.command;
    GetPage().Host().QueueHotKeyCommand(command + "\n");
    GetPage().AfterHotKey();
  }
}

bool Stm::LinkChanged() const {
  return std::any_of(links_.begin(), links_.end(), [](const CvarWatch& watch) {
    return watch.cvar->modificationCount != watch.count;
  });
}

void Stm::ReEntered() {
  for (const CvarSetting& setting : enterSettings) {
    engine::CvarSet(setting.cvar.c_str(), setting.value.c_str());
  }
  for (const auto& control : controls_) {
    control->PageEntered();
  }
}

void Stm::CheckTimeout() {
  const Page& page = GetPage();
  if (timeout >= 0.0f && startTime + timeout < page.TimeNow()) {
    expired = true;
    if (!frameTimeout) {
      GetPage().Expire();
    }
    timeout = -1.0f;
    engine::PrintDeveloper("Timeout: %s\n", Printable(name_).c_str());
  }
}

void Stm::UpdateAutoScroll() {
  if (autoScrollSpeed == 0.0f || scrollComplete_) {
    return;
  }
  const float elapsed = GetPage().TimeNow() - startTime;
  scroll_ = static_cast<int>(elapsed * autoScrollSpeed * 10.0f);
  // The scroll is complete once the whole content has moved out at the top.
  if (scroll_ >= layout.ContentHeight()) {
    scroll_ = layout.ContentHeight();
    scrollComplete_ = true;
    engine::PrintDeveloper("Complete: %s\n", Printable(name_).c_str());
    if (autoScrollTimed && autoScrollCvar != nullptr) {
      engine::CvarSet(autoScrollCvar->name, "1");
    }
    if (!completeCommand.empty()) {
      engine::AddCommandText(completeCommand.c_str());
      engine::AddCommandText("\n");
    }
  }
}

void Stm::Draw(float alpha) {
  CheckTimeout();
  UpdateAutoScroll();
  for (PageLight& light : lights) {
    engine::AddLight(light.origin, light.radius, light.handle);
  }
  const Page& page = GetPage();
  const int ox = frame_->x + page.PageOffsetX() - scrollX_;
  const int oy = frame_->y + page.PageOffsetY() - ScrollOffset();
  const bool clip = Overflows();
  // A frame placed in another shows nothing outside that one: its backdrop
  // and outline are cut too.
  const bool cut = frame_->Cut();
  const LayoutRect shown = frame_->Shown();
  if (cut) {
    engine::SetClipRect(shown.x, shown.y, shown.width, shown.height, true);
  }
  if (backdrop != 0) {
    engine::DrawPic(static_cast<float>(frame_->x + page.PageOffsetX()),
                    static_cast<float>(frame_->y + page.PageOffsetY()),
                    static_cast<float>(frame_->width), static_cast<float>(frame_->height),
                    backdrop);
  }
  drawAlpha_ = alpha;
  if (background) {
    background->Update();
    background->Draw();
  }
  clip_ = clip || cut;
  clipRect_ = !clip ? shown : cut ? Overlap(ClipRect(), shown) : ClipRect();
  if (clip) {
    RestoreClip();
  }
  DrawText(ox, oy, alpha);
  for (const LayoutRect& rule : layout.Rules()) {
    engine::DrawLine(ox + rule.x, oy + rule.y, ox + rule.x + rule.width, oy + rule.y, 1,
                     WithAlpha(font.tint, alpha));
  }
  const bool refresh = GetPage().Controls().RedrawRequested();
  for (const auto& control : controls_) {
    if (refresh) {
      control->Refresh();
    }
    control->Update();
    control->Draw();
  }
  if (clip_) {
    clip_ = false;
    RestoreClip();
  }
}

bool Stm::Animating() const {
  if (autoScrollSpeed != 0.0f && !scrollComplete_) {
    return true;
  }
  const bool typematic =
      std::any_of(layout.Texts().begin(), layout.Texts().end(),
                  [](const TextPiece& p) { return (p.font & kFontTypematic) != 0; });
  if (typing_ || (typematic && typeStart_ < 0.0f)) {
    return true;
  }
  return std::any_of(controls_.begin(), controls_.end(),
                     [](const std::unique_ptr<Control>& c) { return c->Animating(); });
}

void Stm::DrawText(int ox, int oy, float alpha) {
  const float now = GetPage().TimeNow();
  // What can be seen: the clip rectangle while the content overflows, else
  // the screen. Pieces outside it cost the engine a call and show nothing;
  // a drop shadow reaches one pixel further.
  const Page& page = GetPage();
  const float textScale = page.space.TextScale();
  int left = 0;
  int top = 0;
  int right = page.space.width;
  int bottom = page.space.height;
  if (clip_) {
    const LayoutRect& c = clipRect_;
    left = std::max(left, c.x);
    top = std::max(top, c.y);
    right = std::min(right, c.x + c.width);
    bottom = std::min(bottom, c.y + c.height);
  }
  const auto visible = [&](const TextPiece& piece) {
    const LayoutRect& r = piece.rect;
    const int shadow = (piece.font & kFontDropShadow) != 0 ? 1 : 0;
    const int x = ox + r.x;
    const int y = oy + r.y;
    return x < right && y < bottom && x + r.width + shadow > left && y + r.height + shadow > top;
  };
  typing_ = false;
  // Typing out runs through the typematic pieces in order, from the first
  // frame the block is drawn in.
  float typing = 0.0f;
  bool typed = false;
  for (const TextPiece& piece : layout.Texts()) {
    // The piece itself, or the part typed so far in a buffer that keeps its
    // room: drawing allocates nothing once the page has been drawn.
    const std::string_view text = layout.Text(piece);
    const char* shown = layout.CText(piece);
    if ((piece.font & kFontTypematic) != 0) {
      if (typeStart_ < 0.0f) {
        typeStart_ = now;
        GetPage().Controls().PlaySound(Sound::kPrintout);
      }
      if (!typed) {
        typing = std::max(0.0f, now - typeStart_);
        typed = true;
      }
      // 20 characters a second without a speed, as text controls type.
      const float perChar = piece.speed > 0.0f ? piece.speed : 0.05f;
      const auto count = static_cast<float>(CharacterCount(text));
      const float needed = count * perChar;
      if (typing < needed) {
        const float chars = std::min(count, typing / perChar);
        typedPart_.assign(FirstCharacters(text, static_cast<std::size_t>(chars)));
        shown = typedPart_.c_str();
        typing = 0.0f;
        typing_ = true;
      } else {
        typing -= needed;
      }
      if (*shown == '\0') {
        continue;
      }
    }
    if (!visible(piece)) {
      continue;
    }
    const int handle = static_cast<int>(piece.font & ~kFontStyleMask);
    // Lines are as high as the page's height makes them; text drawn smaller
    // than that stays in the middle of its line.
    const int drop = textScale < page.space.scaleY
                         ? static_cast<int>((engine::FontHeight(handle, page.space.scaleY) -
                                             engine::FontHeight(handle, textScale)) /
                                            2.0f)
                         : 0;
    DrawStyledText(static_cast<float>(ox + piece.rect.x),
                   static_cast<float>(oy + piece.rect.y + drop), shown,
                   WithAlpha(piece.tint, alpha), handle, textScale, piece.font & kFontStyleMask);
  }
}

void Stm::RestoreClip() const {
  if (!clip_) {
    engine::SetClipRect(-1, -1, -1, -1, false);
    return;
  }
  engine::SetClipRect(clipRect_.x, clipRect_.y, clipRect_.width, clipRect_.height, true);
}

void Stm::ClipTo(const LayoutRect& box) const {
  // Within a frame placed in another, a control's own clip stays inside
  // what the block may show.
  const LayoutRect c = clip_ && frame_->within ? Overlap(box, clipRect_) : box;
  engine::SetClipRect(c.x, c.y, c.width, c.height, true);
}

LayoutRect Stm::ClipRect() const {
  // Scrolled content stops at half the inset, inside any frame art.
  const Page& page = GetPage();
  const int mx = frame_->inset.x / 2;
  const int my = frame_->inset.y / 2;
  return {frame_->x + page.PageOffsetX() + mx, frame_->y + page.PageOffsetY() + my,
          frame_->width - 2 * mx, frame_->height - 2 * my};
}

bool Stm::SendEscapeCommand() const {
  if (!escapable) {
    return false;
  }
  if (!escapeCommand.empty()) {
    engine::AddCommandText(escapeCommand.c_str());
    engine::AddCommandText("\n");
  }
  return true;
}

}  // namespace menus
