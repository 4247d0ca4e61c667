/*
 * Drives WinConsoleSession against a console that exists only in memory and logs the calls that
 * change it. A test draws into the session's screen or sets its palette, starts the session, then
 * reads keys, waits or ends it, and checks the log along with the mode, colours and cells left
 * behind. The order of the logged calls is part of what is checked, since the user's console must
 * come back in a fixed sequence. One session can be started at a time, so tests that need several
 * end one before starting the next. Time is a plain number that the tests or the simulated waits
 * move on.
 */
#include "platform/win32/console_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/headless_console.h"
#include "recording_console_calls.h"

namespace platform {
namespace {

using support::RecordingConsoleCalls;
using Lines = std::vector<std::string>;

// The mode expected back after a session. It lacks 0x08, the window events bit that the session's
// own mode has, so the two cannot be mistaken for each other.
constexpr std::uint32_t kUsersMode = 0x01F7;  // line input, echo, processed input, quick edit...

// The session is declared last, so it is built after the calls and clocks it uses and destroyed
// before them; its destructor may still have a console to give back. The steady clock is read
// through the lambda each time, so a test can change steady after the session is built.
struct SessionFixture : ::testing::Test {
  RecordingConsoleCalls calls;
  FakeClock timeOfDay;
  double steady = 100.0;
  WinConsoleSession session{calls, timeOfDay, [this] { return steady; }};

  // The log lines from the first one that starts with text on.
  Lines LogFrom(const std::string& text) const {
    for (std::size_t i = 0; i < calls.log.size(); ++i) {
      if (calls.log[i].rfind(text, 0) == 0) return Lines(calls.log.begin() + i, calls.log.end());
    }
    return {};
  }
  // Finds the first line that matches in full. A missing line marks the test as failed but lets it
  // go on, with an index past the end of the log.
  std::size_t Position(const std::string& line) const {
    for (std::size_t i = 0; i < calls.log.size(); ++i) {
      if (calls.log[i] == line) return i;
    }
    ADD_FAILURE() << "no call " << line;
    return calls.log.size();
  }
};

// The scan code and state are 0 and the repeat count is 1, so cursor keys made here look like
// those of the keypad with Num Lock off.
ConsoleInput KeyRecord(std::uint16_t virtualKey, char16_t character, bool down = true) {
  ConsoleInput input;
  input.kind = ConsoleInput::Kind::kKey;
  input.key = ConsoleKeyEvent{down, 1, virtualKey, 0, character, 0};
  return input;
}

// Drawing, palette changes and clock reads before the start must stay in memory. The recorder does
// not log plain queries such as GetMode, so the empty log speaks for the calls that would change
// the console.
TEST_F(SessionFixture, NothingIsTouchedUntilTheSessionStarts) {
  session.screen().Set(1, 1, Cell{'A', 0x1F});
  session.console().palette.SetEntry(1, 8);
  session.console().clock.SecondsSinceMidnight();
  EXPECT_TRUE(calls.log.empty());
  EXPECT_FALSE(session.Showing());
}

// The ending handler is in place before the switch, so an ending that comes right after it can
// still give the user's buffer back. The cursor is hidden first as well, so it does not show in
// the new buffer. Just the first four calls are pinned; the order of the later ones is left open.
// Screen positions count from 1 and console cells from 0, so Set(1, 1) is read back at 0, 0.
TEST_F(SessionFixture, StartShowsTheScreenInABufferOfItsOwnWithTheCursorHidden) {
  session.screen().Set(1, 1, Cell{'A', 0x1F});
  ASSERT_TRUE(session.Start());
  const Lines start = {"CreateScreenBuffer() = own1", "SetEndingHandler(handler)",
                       "SetCursorVisible(own1, false)", "SetActiveScreenBuffer(own1)"};
  ASSERT_GE(calls.log.size(), start.size());
  EXPECT_EQ(Lines(calls.log.begin(), calls.log.begin() + 4), start);
  EXPECT_EQ(calls.NameOf(calls.activeBuffer), "own1");
  EXPECT_FALSE(calls.CursorVisible(calls.activeBuffer));
  EXPECT_TRUE(calls.CursorVisible(calls.Users()));
  EXPECT_EQ(calls.CellAt(calls.activeBuffer, 0, 0), (ConsoleCell{u'A', 0x1F}));
  EXPECT_TRUE(session.Showing());
}

// The mode goes from 0x1F7 to 0xE8: 0x20, 0x40 and 0x80 stay, 0x08 is added, and 0x01, 0x02, 0x04,
// 0x10 and 0x100 go. Shutdown has to restore the saved value as it was, since the dropped bits
// cannot be worked out from the new mode.
TEST_F(SessionFixture, TheInputIsReadRawWithQuickEditKeptAndGivenBackExactly) {
  ASSERT_TRUE(session.Start());
  // Window events and the extended flags that keep quick edit; no line input, echo, Ctrl+C
  // processing, mouse or terminal sequences.
  EXPECT_EQ(calls.inputMode, 0x0008u | 0x0080u | 0x0040u | 0x0020u);
  session.Shutdown();
  EXPECT_EQ(calls.inputMode, kUsersMode);
}

// The whole log is compared, so an extra call fails the test as much as a wrong order. The
// session's buffer is closed last, after the switch has made the user's buffer active. There is no
// SetColourTable line because no palette entry was set.
TEST_F(SessionFixture, ShutdownGivesTheUsersBufferBackAndThenClosesItsOwn) {
  ASSERT_TRUE(session.Start());
  calls.log.clear();
  session.Shutdown();
  // The own buffer is blanked with its cursor shown before the switch, for a console that
  // shows every buffer on one terminal.
  EXPECT_EQ(calls.log, (Lines{"WriteCells(own1, 0, 0, 80, 25)", "SetCursorVisible(own1, true)",
                              "SetActiveScreenBuffer(users)", "SetMode(input, 0x1f7)",
                              "SetEndingHandler(null)", "CloseHandle(own1)"}));
  EXPECT_EQ(calls.activeBuffer, calls.Users());
  EXPECT_FALSE(session.Showing());
  // Later drawing and polling stay in memory.
  calls.log.clear();
  session.screen().Set(2, 2, Cell{'B', 0x07});
  session.Present();
  // A read starts a session that has not run yet, but it must not bring back one that was shut
  // down.
  EXPECT_EQ(session.console().keyboard.ReadKey(), "");
  EXPECT_TRUE(calls.log.empty());
}

TEST_F(SessionFixture, TheSessionGoingOutOfScopeGivesTheConsoleBack) {
  // This recorder outlives the scoped session, so what the destructor did can be checked after the
  // block. The fixture's own session is not started here and so does not stand in the way.
  RecordingConsoleCalls ownCalls;
  {
    WinConsoleSession scoped(ownCalls, timeOfDay, [] { return 0.0; });
    ASSERT_TRUE(scoped.Start());
    EXPECT_NE(ownCalls.activeBuffer, ownCalls.Users());
  }
  EXPECT_EQ(ownCalls.activeBuffer, ownCalls.Users());
  EXPECT_EQ(ownCalls.inputMode, kUsersMode);
  EXPECT_EQ(ownCalls.CallsNamed("CloseHandle"), (Lines{"CloseHandle(own1)"}));
}

TEST_F(SessionFixture, PaletteEntriesSetBeforeTheStartAreInTheTableAndTheUsersTableReturns) {
  const ColourTable users = calls.colourTable;
  // Entry n gets 8 * n, which moves the three colour bits up to the one-third bits. Entry 6 gets
  // 48 = 16 + 32, green and red at one third, so 0x005555.
  for (int entry = 1; entry <= 7; ++entry) session.console().palette.SetEntry(entry, 8 * entry);
  ASSERT_TRUE(session.Start());
  // Entry 0 and entries 8 to 15 were not set and must keep the user's colours.
  ColourTable expected = users;
  // The dim shades: each colour at one third (0x55) instead of two thirds.
  const std::uint32_t dim[8] = {0,        0x550000, 0x005500, 0x555500,
                                0x000055, 0x550055, 0x005555, 0x555555};
  for (int entry = 1; entry <= 7; ++entry) expected[entry] = dim[entry];
  EXPECT_EQ(calls.Colours(), expected);
  // Seven entries set before the start reach the console in a single call.
  ASSERT_EQ(calls.CallsNamed("SetColourTable").size(), 1u);
  // rfind with position 0 looks at the start of the line alone, so this is a test for a prefix.
  // The colours in the rest of the line were compared above.
  EXPECT_EQ(calls.CallsNamed("SetColourTable")[0].rfind("SetColourTable(own1", 0), 0u);

  // The second SetColourTable line holds the user's colours and so differs from the first, which
  // lets Position find the right one by its text.
  session.Shutdown();
  EXPECT_EQ(calls.Colours(), users);
  // Put back while the own buffer is still there and active, before the switch.
  EXPECT_LT(Position(calls.CallsNamed("SetColourTable").back()),
            Position("SetActiveScreenBuffer(users)"));
}

// A call is made just when a colour really changes: setting 63 twice gives one call, and entries
// 16 and -1, on either side of the valid 0 to 15, give none. After the shutdown entry 4 is back at
// 0x000080, the recorder's default.
TEST_F(SessionFixture, PaletteChangesWhileShowingAndRepeatsCostNothing) {
  ASSERT_TRUE(session.Start());
  EXPECT_TRUE(calls.CallsNamed("SetColourTable").empty());
  session.console().palette.SetEntry(4, 63);  // white
  EXPECT_EQ(calls.Colours()[4], 0xFFFFFFu);
  session.console().palette.SetEntry(4, 63);
  session.console().palette.SetEntry(16, 1);  // no such register
  session.console().palette.SetEntry(-1, 1);
  EXPECT_EQ(calls.CallsNamed("SetColourTable").size(), 1u);
  session.Shutdown();
  EXPECT_EQ(calls.Colours()[4], 0x000080u);
}

// A session that cannot learn the user's colours could not give them back, so it must not change
// any, whether the entry is set before the start or after it. A table of zeros counts as one that
// could not be read.
TEST_F(SessionFixture, AConsoleThatCannotTellItsColoursKeepsThem) {
  struct Case {
    const char* what;
    bool readable;
    ColourTable table;
  };
  const Case cases[] = {{"the table cannot be read", false, calls.colourTable},
                        {"the table reads as zeros", true, ColourTable{}}};
  for (const Case& c : cases) {
    RecordingConsoleCalls ownCalls;
    ownCalls.colourTableReadable = c.readable;
    ownCalls.colourTable = c.table;
    // The session ends with each turn of the loop, which lets the next one start.
    WinConsoleSession scoped(ownCalls, timeOfDay, [] { return 0.0; });
    scoped.console().palette.SetEntry(1, 8);
    ASSERT_TRUE(scoped.Start()) << c.what;
    scoped.console().palette.SetEntry(2, 16);
    scoped.Shutdown();
    EXPECT_TRUE(ownCalls.CallsNamed("SetColourTable").empty()) << c.what;
    EXPECT_EQ(ownCalls.Colours(), c.table) << c.what;
  }
}

// The text also becomes the last part of the test's name, so it must be unique and made of letters
// and digits.
struct EndingCase {
  const char* what;
  ConsoleEnding ending;
};

// Adds the parameter through WithParamInterface, because the fixture already derives from
// ::testing::Test and TestWithParam would bring in that base a second time.
class EndingTest : public SessionFixture, public ::testing::WithParamInterface<EndingCase> {};

// The handler is a plain function without a context argument, so it has to find the running
// session itself. It gives back colours, buffer and mode, but leaves closing the buffer and
// removing the handler to Shutdown.
TEST_P(EndingTest, TheEndingHandlerGivesEverythingBackOnce) {
  const ColourTable users = calls.colourTable;
  session.console().palette.SetEntry(1, 8);
  ASSERT_TRUE(session.Start());
  // Stops the test here, since the handler is called through this pointer below.
  ASSERT_NE(calls.endingHandler, nullptr);
  calls.log.clear();
  calls.endingHandler(GetParam().ending);
  EXPECT_EQ(calls.activeBuffer, calls.Users());
  EXPECT_EQ(calls.inputMode, kUsersMode);
  EXPECT_EQ(calls.Colours(), users);
  const Lines blankAndSwitch = {"WriteCells(own1, 0, 0, 80, 25)", "SetCursorVisible(own1, true)",
                                "SetActiveScreenBuffer(users)", "SetMode(input, 0x1f7)"};
  // The five calls are the colours, the blanking, the cursor, the switch and the mode. The colours
  // come first, while the session's buffer is still active.
  ASSERT_EQ(calls.log.size(), 5u);
  EXPECT_EQ(calls.log[0].rfind("SetColourTable(own1", 0), 0u) << calls.log[0];
  EXPECT_EQ(Lines(calls.log.begin() + 1, calls.log.end()), blankAndSwitch);
  // A second signal, and the shutdown of a process that goes on, repeat nothing.
  calls.endingHandler(GetParam().ending);
  // The buffer is closed now, though the switch, the mode and the colours were dealt with by the
  // handler and must not be repeated.
  session.Shutdown();
  EXPECT_EQ(calls.CallsNamed("SetActiveScreenBuffer").size(), 1u);
  EXPECT_EQ(calls.CallsNamed("SetColourTable").size(), 1u);
  EXPECT_EQ(calls.CallsNamed("CloseHandle"), (Lines{"CloseHandle(own1)"}));
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingTest,
                         ::testing::Values(EndingCase{"CtrlC", ConsoleEnding::kCtrlC},
                                           EndingCase{"CtrlBreak", ConsoleEnding::kCtrlBreak},
                                           EndingCase{"Close", ConsoleEnding::kClose},
                                           EndingCase{"Logoff", ConsoleEnding::kLogoff},
                                           EndingCase{"Shutdown", ConsoleEnding::kShutdown},
                                           EndingCase{"Crash", ConsoleEnding::kCrash}),
                         [](const auto& info) { return std::string(info.param.what); });

// Keeps the pointer from before the shutdown and calls it afterwards, as when an ending arrives
// while the handler is being removed. With no session left it must touch nothing.
TEST_F(SessionFixture, AnEndingAfterTheShutdownFindsNoSession) {
  ASSERT_TRUE(session.Start());
  void (*handler)(ConsoleEnding) = calls.endingHandler;
  session.Shutdown();
  EXPECT_EQ(calls.endingHandler, nullptr);
  calls.log.clear();
  handler(ConsoleEnding::kClose);
  EXPECT_TRUE(calls.log.empty());
}

TEST_F(SessionFixture, WithoutAConsoleOrABufferOfItsOwnNothingChangesAndKeysStillCome) {
  struct Case {
    const char* what;
    bool inputIsConsole;
    bool outputIsConsole;
    bool createFails;
    bool activateFails;
  };
  // The four cases stop the start at different points: at the input, at the output, at creating
  // the buffer and at switching to it.
  const Case cases[] = {{"input is no console", false, true, false, false},
                        {"output is no console", true, false, false, false},
                        {"no buffer of its own", true, true, true, false},
                        {"its buffer cannot be shown", true, true, false, true}};
  for (const Case& c : cases) {
    RecordingConsoleCalls ownCalls;
    ownCalls.inputIsConsole = c.inputIsConsole;
    ownCalls.outputIsConsole = c.outputIsConsole;
    ownCalls.createFails = c.createFails;
    ownCalls.activateFails = c.activateFails;
    // One key is queued in every case, also where the input is no console and the read must give
    // an empty text.
    ownCalls.pendingInput = {KeyRecord('K', 'k')};
    WinConsoleSession scoped(ownCalls, timeOfDay, [] { return 0.0; });
    EXPECT_FALSE(scoped.Start()) << c.what;
    EXPECT_FALSE(scoped.Showing()) << c.what;
    scoped.Present();
    // A console input gives its keys also where the screen cannot be shown.
    EXPECT_EQ(scoped.console().keyboard.ReadKey(), c.inputIsConsole ? "k" : "") << c.what;
    scoped.Shutdown();
    EXPECT_EQ(ownCalls.activeBuffer, ownCalls.Users()) << c.what;
    EXPECT_EQ(ownCalls.inputMode, kUsersMode) << c.what;
    // An empty list shows that the mode was left alone, which is stricter than finding it
    // restored.
    EXPECT_TRUE(ownCalls.CallsNamed("SetMode").empty()) << c.what;
    EXPECT_TRUE(ownCalls.CallsNamed("WriteCells").empty()) << c.what;
    EXPECT_EQ(ownCalls.endingHandler, nullptr) << c.what;
    for (const std::string& line : ownCalls.CallsNamed("CreateScreenBuffer")) {
      // A failed creation leaves nothing to close. Where a buffer was made, exactly one
      // CloseHandle line also shows that the later Present and ReadKey did not try for a second
      // buffer.
      if (line != "CreateScreenBuffer() failed") {
        EXPECT_EQ(ownCalls.CallsNamed("CloseHandle"), (Lines{"CloseHandle(own1)"})) << c.what;
      }
    }
  }
}

// The second start is refused before it makes a logged call on its own console, even though that
// console is a different one. Shutting the first session down makes room for a new one.
TEST_F(SessionFixture, OnlyOneSessionAtATime) {
  ASSERT_TRUE(session.Start());
  RecordingConsoleCalls otherCalls;
  WinConsoleSession other(otherCalls, timeOfDay, [] { return 0.0; });
  EXPECT_FALSE(other.Start());
  EXPECT_TRUE(otherCalls.log.empty());
  session.Shutdown();
  WinConsoleSession third(otherCalls, timeOfDay, [] { return 0.0; });
  EXPECT_TRUE(third.Start());
}

// A program need not call Start itself: the first read does so, and what was drawn earlier appears
// with it. Position 80, 25 is the last cell of the screen, read back at 79, 24.
TEST_F(SessionFixture, ReadingTheKeyboardStartsTheSessionAndShowsTheScreen) {
  session.screen().Set(80, 25, Cell{'Z', 0x4E});
  EXPECT_EQ(session.console().keyboard.ReadKey(), "");
  EXPECT_TRUE(session.Showing());
  EXPECT_EQ(calls.CellAt(calls.activeBuffer, 79, 24), (ConsoleCell{u'Z', 0x4E}));
}

// The fixture's steady clock moves on by each wait's time, as the real wait would take it.
struct WaitFixture : SessionFixture {
  WaitFixture() {
    // A wait of 250 moves the clock on by 0.25 seconds. A wait without a deadline arrives as -1,
    // so tests that make one on these calls set an onWait of their own.
    calls.onWait = [this](int milliseconds) { steady += milliseconds / 1000.0; };
  }
};

// The console goes while the program waits for a key, noticed by the wait or by the read after
// it: the program ends as a closed console ends it, with the user's console given back first.
TEST_F(WaitFixture, AFailedInputEndsAsAClosedConsoleAfterGivingAllBack) {
  for (const bool waitFails : {true, false}) {
    SCOPED_TRACE(waitFails ? "the wait fails" : "the read fails");
    RecordingConsoleCalls ownCalls;
    WinConsoleSession ownSession{ownCalls, timeOfDay, [this] { return steady; }};
    ASSERT_TRUE(ownSession.Start());
    // The conditional picks one of the two flags itself, not a copy, so the assignment sets that
    // flag in the recorder.
    ownCalls.onWait = [&ownCalls, waitFails](int) {
      (waitFails ? ownCalls.waitFails : ownCalls.readFails) = true;
    };
    // The recorder looks at waitFails before it runs onWait, so this flag has to be set ahead of
    // the wait. The read failure is set during the wait instead and found by the read that
    // follows.
    if (waitFails) ownCalls.onWait(0);
    // The recorder throws where a real console program would end, which lets the test look at the
    // state left behind.
    EXPECT_THROW(ownSession.console().keyboard.WaitForKey(Keyboard::kNoDeadline),
                 support::EndedAsConsoleClosed);
    ASSERT_FALSE(ownCalls.log.empty());
    // Being last in the log, the ending comes after the calls that gave the console back.
    EXPECT_EQ(ownCalls.log.back(), "EndAsConsoleClosed()");
    EXPECT_EQ(ownCalls.activeBuffer, ownCalls.Users()) << "the user's buffer is back";
    EXPECT_FALSE(ownSession.Showing());
  }
}

TEST_F(WaitFixture, WaitingForAKeyShowsWhatWasDrawnAndRestsOnTheInput) {
  ASSERT_TRUE(session.Start());
  Keyboard& keyboard = session.console().keyboard;
  // 0xC9 is a box corner in code page 437, so the check below also covers its translation to
  // U+2554.
  session.screen().Set(1, 25, Cell{0xC9, 0x07});
  EXPECT_FALSE(keyboard.KeyWaiting());
  // Reading alone sends nothing; the wait shows the screen first, then rests its whole time.
  EXPECT_EQ(calls.CellAt(calls.activeBuffer, 0, 24), (ConsoleCell{u' ', 0x07}));
  keyboard.WaitForKey(0.25);
  EXPECT_EQ(calls.CellAt(calls.activeBuffer, 0, 24), (ConsoleCell{u'\u2554', 0x07}));
  EXPECT_EQ(calls.waits, (std::vector<int>{250}));
  EXPECT_DOUBLE_EQ(steady, 100.25);
}

// A rest that ends without a key must be followed by another, and a key already read must end the
// wait without resting or drawing. The -1 is a rest without a time limit.
TEST_F(WaitFixture, AKeyEndsTheWaitAndAWaitingKeyMeansNoWaitAtAll) {
  ASSERT_TRUE(session.Start());
  Keyboard& keyboard = session.console().keyboard;
  // The recorder notes a wait before it runs onWait, so a size of 1 means the first rest.
  calls.onWait = [this](int) {
    // First a key's release and a focus record, which end the rest but give no key.
    if (calls.waits.size() == 1) {
      calls.pendingInput = {KeyRecord('Q', 'q', false), ConsoleInput{}};
    } else {
      calls.pendingInput = {KeyRecord('Q', 'q')};
    }
  };
  keyboard.WaitForKey(Keyboard::kNoDeadline);
  EXPECT_EQ(calls.waits, (std::vector<int>{-1, -1}));
  calls.log.clear();
  keyboard.WaitForKey(Keyboard::kNoDeadline);
  EXPECT_EQ(calls.waits.size(), 2u);
  EXPECT_TRUE(calls.log.empty());
  EXPECT_EQ(keyboard.ReadKey(), "q");
  // The queue is empty again, but a wait of 0 seconds has no time to rest and must not reach the
  // console.
  keyboard.WaitForKey(0);
  EXPECT_EQ(calls.waits.size(), 2u);
}

// The 0x80 bit of attribute 0x8E makes the cell blink. In its hidden phase it is written as a
// space with 0x0E, the same attribute without that bit.
TEST_F(WaitFixture, ABlinkingCellShortensTheRestToItsNextChangeAndBlinksThere) {
  session.screen().Set(5, 3, Cell{'B', 0x8E});
  ASSERT_TRUE(session.Start());
  steady = 100.0;  // the cell is shown now; it is hidden from the next half period on
  const double half = ConsoleDisplay::kBlinkHalfPeriod;
  // The next multiple of the half period, later than steady even when steady is a multiple itself.
  const double change = (std::floor(steady / half) + 1) * half;
  // Rounded up to whole milliseconds; rounded down, the rest could end just before the change and
  // find nothing to redraw.
  const int firstRest = static_cast<int>(std::ceil((change - steady) * 1000));
  // The deadline lies 50 ms past the change, so the blink ends the first rest and the deadline
  // limits the second to 50 ms.
  session.console().keyboard.WaitForKey(firstRest / 1000.0 + 0.05);
  ASSERT_GE(calls.waits.size(), 2u);
  EXPECT_EQ(calls.waits[0], firstRest);
  EXPECT_LE(calls.waits[1], 50);
  EXPECT_EQ(calls.CellAt(calls.activeBuffer, 4, 2), (ConsoleCell{u' ', 0x0E}));
}

TEST_F(WaitFixture, ANewWindowSizeDuringAWaitIsMeasuredAndDrawnAtOnce) {
  session.screen().Set(1, 1, Cell{'W', 0x1F});
  ASSERT_TRUE(session.Start());
  // The first wait brings a smaller window and a resize record without taking any time. Later
  // waits move the clock again, so that the deadline of 0.1 seconds is reached.
  calls.onWait = [this](int) {
    calls.window = ConsoleWindow{0, 0, 60, 20};
    calls.pendingInput = {ConsoleInput{ConsoleInput::Kind::kResize, {}}};
    calls.onWait = [this](int milliseconds) { steady += milliseconds / 1000.0; };
  };
  session.console().keyboard.WaitForKey(0.1);
  // The message takes 32 cells, columns 0 to 31, and replaces the 'W' that stood in the first of
  // them.
  EXPECT_EQ(calls.RowText(calls.activeBuffer, 0, 0, 31), u"The console window is too small.");
}

TEST_F(SessionFixture, KeysComeAsKeyTextsAndInsFlipsTheInsertToggle) {
  ASSERT_TRUE(session.Start());
  Keyboard& keyboard = session.console().keyboard;
  calls.pendingInput = {KeyRecord('A', 'a'),
                        KeyRecord('A', 'a', false),
                        KeyRecord(vk::kInsert, 0),
                        KeyRecord(vk::kF1, 0),
                        ConsoleInput{ConsoleInput::Kind::kOther, {}},
                        KeyRecord(vk::kReturn, '\r')};
  EXPECT_FALSE(keyboard.InsertActive());
  // Asking for a waiting key takes in all queued records, so the toggle has already flipped
  // although "a" and Ins are still to be read.
  EXPECT_TRUE(keyboard.KeyWaiting());
  EXPECT_TRUE(keyboard.InsertActive());
  EXPECT_EQ(keyboard.ReadKey(), "a");
  EXPECT_EQ(keyboard.ReadKey(), key::Extended(key::kIns));
  EXPECT_EQ(keyboard.ReadKey(), key::Extended(key::kF1));
  EXPECT_EQ(keyboard.ReadKey(), std::string(1, key::kEnter));
  // The six records give four keys: the release and the record of another kind add none.
  EXPECT_EQ(keyboard.ReadKey(), "");
}

TEST_F(SessionFixture, AToneSoundsForItsTicks) {
  ASSERT_TRUE(session.Start());
  session.console().speaker.Tone(800, 9.1);
  session.Shutdown();
  session.console().speaker.Tone(440, 1.82);  // the fatal-error ending beeps after the shutdown
  EXPECT_EQ(calls.beeps, (std::vector<std::pair<int, int>>{{800, 500}, {440, 100}}));
}

// Red is in the lowest byte and blue in the highest of the three. Value 20 is 16 + 4, green at one
// third and red at two thirds, so 0x0055AA. With both bits set a colour gets 0xAA + 0x55 = 0xFF.
// Bits above the sixth are ignored, so 64 + 7 gives the same as 7.
TEST(ConsolePaletteValues, EgaValuesAsConsoleColours) {
  struct Case {
    int value;
    std::uint32_t colour;
  };
  // Bits 0 to 2 are blue, green and red at two thirds, bits 3 to 5 the same at one third.
  const Case cases[] = {{0, 0x000000},  {1, 0xAA0000},     {2, 0x00AA00},  {4, 0x0000AA},
                        {8, 0x550000},  {16, 0x005500},    {32, 0x000055}, {20, 0x0055AA},
                        {63, 0xFFFFFF}, {64 + 7, 0xAAAAAA}};
  for (const Case& c : cases) {
    EXPECT_EQ(WinConsoleSession::ColourOfPaletteValue(c.value), c.colour) << c.value;
  }
}

}  // namespace
}  // namespace platform
