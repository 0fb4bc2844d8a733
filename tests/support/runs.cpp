/*
 * Drives each program through scripted journeys. A first run opens files through New Problem,
 * applies changes and views at the main menu, then saves. A fresh run then opens that saved file,
 * and both runs must show, say and save the same. Window handlers are registered with the driver
 * before the press that brings their window up, so queueopen, edit and the steps built from them
 * register in the order the windows appear. `see` collects into `seen` during a run, `dir` holds
 * the example, variant and saved files, and checkfile walks a saved file's sections to cross-check
 * them.
 */
#include "tests/support/runs.h"

#include "problem/editfrm.h"
#include "problem/filefrm.h"
#include "problem/flowfrm.h"
#include "problem/lwratiofrm.h"
#include "problem/mainfrm.h"
#include "problem/relfrm.h"
#include "problem/sourcefrm.h"
#include "problem/svect2frm.h"
#include "problem/svectfrm.h"
#include "problem/windowtable.h"
#include "singlestory/automsearchfrm.h"
#include "singlestory/display1frm.h"
#include "singlestory/manualdeptfrm.h"
#include "singlestory/singlemenufrm.h"
#include "singlestory/tablesavedlayoutsfrm.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>

void Runs::SetUp() {
    ScriptedTest::SetUp();
    // The two example problems are copied into the test directory, where every run opens and saves
    // its files.
    for (const char* name : {"PLANT", "WORKSHOP"})
        std::filesystem::copy_file(std::string(MARQUETA_SOURCE_DIR "/examples/") + name,
                                   dir / name);
    // The plant with one run of lines changed: a department named twice in
    // layout 1 (1 also on zone 5's right side) or in partition 1 (8 twice on
    // story 2; 8 on story 1 too, in place of 7), or the Shaft's unit load a
    // fraction.
    const std::string plant = file("PLANT");
    for (const auto& [name, from, to] : std::initializer_list<std::array<std::string, 3>>{
             {"DOUBLEZONE", "\n0,9,280\r", "\n1,9,280\r"},
             {"DOUBLEMEMBER", "\n7,2780\r\n8\r\n9\r", "\n7,2780\r\n8\r\n8\r"},
             {"TWOSTORIES", "\n6\r\n7\r\n7,2780\r", "\n6\r\n8\r\n7,2780\r"},
             {"SHAFT", "\"Shaft\",40,", "\"Shaft\",12.3,"}}) {
        std::string text = plant;
        const std::size_t at = text.find(from);
        // The first assertion finds the text, and the second rules out a later copy, so each
        // variant differs from the plant in exactly one place. A failed ASSERT ends SetUp at once.
        ASSERT_NE(at, std::string::npos) << name;
        ASSERT_EQ(text.find(from, at + 1), std::string::npos) << name;
        // Binary mode writes the `\r` line ends exactly as given.
        std::ofstream(dir / name, std::ios::binary) << text.replace(at, from.size(), to);
    }
}

void Runs::queueopen(Program program, const std::string& entry) {
    // An empty entry types a problem at the keyboard instead of reading a file. The pairs not
    // given in the ratings below stay unrated.
    if (entry.empty()) {
        driver.on<sourcefrm>("sourcefrm", [](sourcefrm& s) { s.Keybut.press(); });
        driver.on<mainfrm>("mainfrm", [](mainfrm& d) {
            const char* rows[][2] = {
                {"Alpha", "100"}, {"Beta", "200"}, {"Gamma", "300"}, {"Delta", "400"}};
            for (int r = 0; r < 4; ++r) {
                d.nmdpttxt[r].type(rows[r][0]);
                d.areatxt[r].type(rows[r][1]);
            }
            d.okbut.press();
        });
        confirmdefinition(false, {{1, 2, "A"}, {2, 3, "E"}, {1, 4, "X"}});
        // Only storeyone is given a handler for the ratio window, which it reaches after the
        // definition windows.
        if (program == Program::storeyone)
            driver.on<lwratiofrm>("lwratiofrm", [](lwratiofrm& r) { r.opt1but.press(); });
        return;
    }
    // For example, "CUT<" gives name "CUT" with back true, while "CUT" gives back false.
    const bool back = entry.ends_with('<');
    const std::string name = back ? entry.substr(0, entry.size() - 1) : entry;
    driver.on<sourcefrm>("sourcefrm", [](sourcefrm& s) { s.diskbut.press(); });
    driver.on<filefrm>("filefrm", [this, name](filefrm& f) {
        f.Dir1.setpath(dir.str());
        f.File1.clickfile(name);
        f.okbut.press();
    });
    // Back leaves the department window, so no definition windows follow and none are queued.
    driver.on<mainfrm>("mainfrm", [back](mainfrm& d) { (back ? d.backbut : d.okbut).press(); });
    if (!back) confirmdefinition(false);
}

void Runs::confirmdefinition(bool record, const std::vector<Rating>& ratings) {
    driver.on<relfrm>("relfrm", [ratings](relfrm& c) {
        for (const Rating& r : ratings)
            c.chart.pair(r.i, r.j).type(r.letter);
        c.okbut.press();
    });
    driver.on<svectfrm>("svectfrm", [](svectfrm& s) { s.okbut.press(); });
    driver.on<svect2frm>("svect2frm", [this, record](svect2frm& s) {
        // The loop stops after 18 boxes or at the first hidden one. With `record` false the body
        // never runs, but OK is still pressed.
        for (int r = 0; r < 18 && record && s.dscortxt[r].visible(); ++r)
            see("score " + std::to_string(r + 1) + ": " + s.dscortxt[r].text());
        s.okbut.press();
    });
}

void Runs::run(Program program, const Run& r, const Step& views, const std::string& saveas) {
    // A new Module1 and fresh windows keep nothing from the previous run.
    m = Module1();
    installwindows(m);
    m.program = program;
    m.timer = [] { return 1000.0; }; // the same random layout in every run
    // Each file name queues its own chain of handlers, used in turn by successive presses of New
    // Problem.
    for (const std::string& name : r.opens)
        queueopen(program, name);
    // The save's file window is registered before Savebut is pressed. Quit then closes the menu,
    // which ends show_modal below.
    const Step work = [this, r, views, saveas](mainmenufrm& f) {
        for (const Step& change : r.changes)
            change(f);
        views(f);
        driver.on<filefrm>("filefrm", [this, saveas](filefrm& file) {
            file.Dir1.setpath(dir.str());
            file.Text1.setText(saveas);
            file.okbut.press();
        });
        f.Savebut.press();
        f.quitbut.press();
    };
    // storeymany's menu closes at New Problem and opens again.
    if (program == Program::storeymany) {
        // Each open needs its own appearance of the menu, so one handler is registered per file,
        // and `work` takes the last appearance.
        for (std::size_t k = 0; k < r.opens.size(); ++k)
            driver.on<mainmenufrm>("mainmenufrm", [](mainmenufrm& f) { f.newprobbut.press(); });
        driver.on<mainmenufrm>("mainmenufrm", work);
    } else {
        // Here the menu stays open, so one handler presses New Problem once per file before doing
        // the work.
        driver.on<mainmenufrm>("mainmenufrm", [r, work](mainmenufrm& f) {
            for (std::size_t k = 0; k < r.opens.size(); ++k)
                f.newprobbut.press();
            work(f);
        });
    }
    mainmenufrm menu;
    menu.show_modal();
}

Runs::Step Runs::edit(std::function<void(mainfrm&)> rows, bool record,
                      const std::vector<Rating>& ratings) {
    // Every handler is registered first, and Editbut is pressed last, because the press brings up
    // the windows the handlers answer.
    return [this, rows, record, ratings](mainmenufrm& f) {
        driver.on<editfrm>("editfrm", [](editfrm& e) { e.areabut.press(); });
        driver.on<mainfrm>("mainfrm", [rows](mainfrm& d) {
            rows(d);
            d.okbut.press();
        });
        confirmdefinition(record, ratings);
        f.Editbut.press();
    };
}

Runs::Step Runs::adds(int row, const std::string& name, const std::string& area,
                      const std::vector<Rating>& ratings) {
    return edit(
        [row, name, area](mainfrm& d) {
            // `row` counts from 1, so row 13 types into nmdpttxt[12].
            d.nmdpttxt[row - 1].type(name);
            // An empty area leaves the area box as it was.
            if (!area.empty()) d.areatxt[row - 1].type(area);
        },
        true, ratings);
}

std::vector<Runs::Journey> Runs::journeys(Program program) {
    const Step cleared =
        edit([](mainfrm& d) { d.nmdpttxt[12].type(""), d.nmdpttxt[13].type(""); }, false);
    const Step tool = adds(13, "Tool", "100", {{1, 13, "A"}, {10, 13, "E"}});
    // The most characters the name box takes, pasted, each of three bytes.
    std::string longest;
    // That is 32767 characters times 3 UTF-8 bytes, or 98301 bytes.
    for (int k = 0; k < 32767; ++k)
        longest += "\u4E2D";
    const Step longname = edit([longest](mainfrm& d) { d.nmdpttxt[0].setText(longest); }, false);
    // Order matters here: the first journey keeps its save as CUT, which the next two journeys
    // open.
    std::vector<Journey> list = {
        {"rows 13 and 14 cleared", {{"PLANT"}, {cleared}}, {{"FIRST"}, {}}, "CUT"},
        {"a 13th typed after that", {{"PLANT"}, {cleared, tool}}, {{"CUT"}, {tool}}},
        {"a 13th typed after a read left by Back", {{"PLANT", "CUT<"}, {tool}}, {{"CUT"}, {tool}}},
        {"a 7th typed",
         {{"PLANT", "WORKSHOP"}, {adds(7, "Paint")}},
         {{"WORKSHOP"}, {adds(7, "Paint")}}},
        {"a problem left by Back", {{"PLANT", "WORKSHOP<"}, {}}, {{"WORKSHOP"}, {}}},
        {"a keyboard problem after the plant", {{"PLANT", ""}, {}}, {{"FIRST"}, {}}},
        {"two letters typed for a pair",
         {{"PLANT"}, {edit([](mainfrm&) {}, false, {{1, 2, "AA"}})}},
         {{"FIRST"}, {}}},
    };
    // The variants written by SetUp, opened with no changes, must save a file the fresh run reads
    // back the same.
    for (const char* doubled : {"DOUBLEZONE", "DOUBLEMEMBER", "TWOSTORIES"})
        list.push_back({doubled, {{doubled}, {}}, {{"FIRST"}, {}}});
    // The storeyone journeys go before the long name, so that journey stays last.
    if (program == Program::storeyone)
        for (Journey& j : storeyonejourneys())
            list.push_back(std::move(j));
    list.push_back({"a name as long as its box takes", {{"PLANT"}, {longname}}, {{"FIRST"}, {}}});
    return list;
}

std::vector<Runs::Journey> Runs::storeyonejourneys() {
    // The definition handlers are registered only once the edit menu shows, just before
    // prodflowbut brings up those windows.
    const Step usematerialhandling = [this](mainmenufrm& f) {
        driver.on<editfrm>("editfrm", [this](editfrm& e) {
            confirmdefinition(false);
            e.prodflowbut.press();
            e.backbut.press();
        });
        f.Editbut.press();
    };
    // The load chart, opened from the edit menu for `act`.
    const auto inchart = [this](std::function<void(flowfrm&)> act) -> Step {
        return [this, act](mainmenufrm& f) {
            driver.on<editfrm>("editfrm", [this, act](editfrm& e) {
                driver.on<flowfrm>("flowfrm", act);
                e.prodbut.press();
                e.backbut.press();
            });
            f.Editbut.press();
        };
    };
    // For example, "load chart (1,2): 10".
    const auto boxtext = [](flowfrm& l, int i, int j) {
        return "load chart (" + std::to_string(i) + "," + std::to_string(j) +
               "): " + l.chart.pair(i, j).text();
    };
    // The load chart, with `typed` typed into box (i, j) (nothing when it is
    // null) and what the box showed recorded when `record` says so; Cancel
    // when Continue refuses.
    const auto loadchart = [this, inchart, boxtext](int i, int j, const char* typed,
                                                    bool record = true) -> Step {
        return inchart([this, i, j, typed, record, boxtext](flowfrm& l) {
            if (record) see(boxtext(l, i, j));
            // A null `typed` types nothing, while "" types empty text into the box.
            if (typed != nullptr) l.chart.pair(i, j).type(typed);
            l.okbut.press();
            // A refused Continue leaves the chart open, and Cancel then closes it.
            if (l.isopen()) l.Cancel.press();
        });
    };
    // The boxes of the pairs among departments 1 to 10, left by Cancel.
    const auto amongten = [inchart, boxtext](std::function<void(std::vector<std::string>)> use) {
        return inchart([use, boxtext](flowfrm& l) {
            std::vector<std::string> boxes;
            // This gives 45 strings in the order (1,2), (1,3) … (9,10).
            for (int i = 1; i <= 10; ++i)
                for (int j = i + 1; j <= 10; ++j)
                    boxes.push_back(boxtext(l, i, j));
            use(boxes);
            l.Cancel.press();
        });
    };
    // Opens the chart and presses Continue with nothing typed or recorded.
    const Step untouched = loadchart(1, 2, nullptr, false);
    std::vector<Journey> list = {
        {"a switch saved",
         {{"PLANT"}, {usematerialhandling, loadchart(1, 2, "10")}},
         {{"FIRST"}, {usematerialhandling, loadchart(1, 2, "10")}},
         {},
         {"The flow between departments 1 and 2 can be no less than 80, what the "
          "products' routings and the additions give it."}},
        {"a load with decimals confirmed again untouched",
         {{"PLANT"},
          {usematerialhandling, loadchart(1, 2, "170.4", false), untouched, usematerialhandling}},
         {{"FIRST"}, {usematerialhandling}},
         "DECIMALS"},
        {"an untouched chart with a fractional routing share",
         {{"SHAFT"}, {usematerialhandling}},
         {{"FIRST"}, {usematerialhandling, untouched}}},
    };
    const Step searchtwo = [this](mainmenufrm& f) {
        driver.on<singlemenufrm>("singlemenufrm", [this](singlemenufrm& s) {
            // Each handler is registered inside its parent's, so it exists only once the parent
            // window shows. The manual and saved-layout handlers are in place before the search's
            // OK.
            driver.on<automsearchfrm>("automsearchfrm", [this](automsearchfrm& a) {
                driver.on<manualdeptfrm>("manualdeptfrm",
                                         [](manualdeptfrm& d) { d.okbut.press(); });
                driver.on<tablesavedlayoutsfrm>("tablesavedlayoutsfrm",
                                                [](tablesavedlayoutsfrm& t) { t.backbut.press(); });
                // Asks the search for two layouts.
                a.ngentxt.type("2");
                a.okbut.press();
            });
            s.autobut.press();
            s.backbut.press();
        });
        f.singlebut.press();
    };
    const Step extra = adds(7, "Extra", "100", {{1, 7, "A"}, {3, 7, "E"}});
    const Step showrandom = [this](mainmenufrm& f) {
        driver.on<singlemenufrm>("singlemenufrm", [this](singlemenufrm& s) {
            driver.on<display1frm>("display1frm", [](display1frm& d) { d.okbut.press(); });
            s.randombut.press();
            s.backbut.press();
        });
        f.singlebut.press();
    };
    const Step openworkshop = [this](mainmenufrm& f) {
        // Queues the workshop's open in the middle of the run, so the next New Problem press reads
        // it.
        queueopen(Program::storeyone, "WORKSHOP");
        f.newprobbut.press();
    };
    list.push_back({"a 7th after a search, after a layout of the plant",
                    {{"PLANT"}, {showrandom, openworkshop, searchtwo, extra}},
                    {{"FIRST"}, {adds(7, "Extra")}}});
    list.push_back({"a 7th after a search",
                    {{"WORKSHOP"}, {searchtwo, extra}},
                    {{"FIRST"}, {adds(7, "Extra")}}});
    list.push_back({"a chart without products confirmed untouched",
                    {{"WORKSHOP"}, {}},
                    {{"FIRST"}, {untouched}}});
    // Departments 11 to 14 cleared while the material-handling chart is in
    // use, Tool typed as a new 11th, then 100 typed for (8,10) before the
    // next switch: after it, and in the fresh run, (8,10) is 100 and every
    // other flow among departments 1 to 10 the one noted before the cut.
    // Gear's routing 8, 11, 10 joins 8 and 10 in neither, and Tool, whose
    // load with 10 shows empty and is cleared, takes no flow of it.
    const auto plant = std::make_shared<std::vector<std::string>>();
    const Step cutten = edit(
        [](mainfrm& d) {
            // Indexes 10 to 13 are rows 11 to 14.
            for (int r = 10; r <= 13; ++r)
                d.nmdpttxt[r].type("");
        },
        false);
    const Step tool =
        edit([](mainfrm& d) { d.nmdpttxt[10].type("Tool"), d.areatxt[10].type("100"); }, false,
             {{10, 11, "I"}});
    const Step seeten = amongten([this, plant](const std::vector<std::string>& boxes) {
        // If the counts differ, the ASSERT returns from the lambda before anything is compared.
        ASSERT_EQ(boxes.size(), plant->size());
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            see(boxes[k]);
            const bool typed = boxes[k].starts_with("load chart (8,10)");
            EXPECT_EQ(boxes[k], typed ? "load chart (8,10): 100" : (*plant)[k]);
        }
    });
    list.push_back(
        {"a cut while loads are held",
         {{"PLANT"},
          {usematerialhandling, amongten([plant](auto boxes) { *plant = boxes; }), cutten, tool,
           loadchart(8, 10, "100", false), usematerialhandling, seeten, loadchart(10, 11, "")}},
         {{"FIRST"}, {usematerialhandling, seeten, loadchart(10, 11, "")}}});
    return list;
}

std::vector<std::vector<std::string>> Runs::compare(Program program, const Step& views) {
    std::vector<std::vector<std::string>> shown;
    for (const Journey& j : journeys(program)) {
        SCOPED_TRACE(j.name);
        // `seen` is cleared before each run, so it holds only that run's records.
        const auto take = [&](const Run& r, const std::string& saveas) {
            seen.clear();
            // The message count is taken before the run, so only the messages said during this run
            // are compared.
            const std::size_t said = driver.messages().size();
            run(program, r, views, saveas);
            EXPECT_EQ(std::vector(driver.messages().begin() + long(said), driver.messages().end()),
                      j.messages);
            checkfile(saveas);
        };
        take(j.first, "FIRST");
        // The copy is made before the next journey overwrites FIRST.
        if (!j.keep.empty()) std::filesystem::copy_file(dir / "FIRST", dir / j.keep);
        shown.push_back(seen);
        take(j.fresh, "AGAIN");
        // After the fresh run, `seen` holds that run's records, which must match the first run's.
        EXPECT_EQ(seen, shown.back());
        // The two saves must match byte for byte.
        EXPECT_EQ(file("AGAIN"), file("FIRST"));
    }
    return shown;
}

void Runs::seegrid(const forms::Grid& grid) {
    // Row 0 holds the headings and is skipped. The cells are recorded row by row, left to right.
    for (int r = 1; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            see(grid.textat(r, c));
}

std::string Runs::file(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    // Reads the whole file unchanged. A file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Runs::shows(const std::vector<std::string>& shown, const std::string& text) {
    return std::find(shown.begin(), shown.end(), text) != shown.end();
}

void Runs::checkfile(const std::string& name) const {
    SCOPED_TRACE(name);
    std::vector<std::string> lines;
    std::istringstream in(file(name));
    // Lines are split at `\n` and cut at their first `\r`, which drops the CRLF ends.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(0, line.find('\r')));
    // Item k of line `at` as a number, an empty item being 0.
    std::size_t at = 0;
    // Reads field k, counting from 0. For the line "7,2780", k = 1 gives 2780, while k = 2 and a
    // line past the end both give 0.
    const auto item = [&](std::size_t line, int k) {
        std::istringstream items(line < lines.size() ? lines[line] : "");
        std::string text;
        for (int i = 0; i <= k; ++i)
            if (!std::getline(items, text, ',')) text.clear();
        return text.empty() ? 0 : std::stod(text);
    };
    // Reads a field of line `at`, then moves `at` to the next line.
    const auto next = [&](int k = 0) { return item(at++, k); };
    const int n = int(next());
    // The first line holds the department count n. The n + 6 lines after it are skipped unchecked.
    at += std::size_t(n + 6);
    // There is one line per pair, for example 45 when n = 10. Field 2 of each line is the load.
    for (int pair = 0; pair < n * (n - 1) / 2; ++pair)
        EXPECT_GE(next(2), 0) << "load of line " << at;
    ++at;
    // The routing steps are counted and read only when there is at least one product.
    if (const int products = int(next()); products > 0) {
        at += std::size_t(products);
        for (int k = 1, steps = int(next()); k <= steps; ++k) {
            const double d = next(); // 0 names no department
            EXPECT_TRUE(d >= 0 && d <= n) << "routing step " << k << ": " << d;
        }
    }
    const int layouts = int(next());
    at += std::size_t(layouts);
    std::map<std::pair<int, int>, int> place; // (department, layout): position
    // Each of the nine zones has one line per layout.
    for (int k = 1; k <= 9; ++k) {
        for (int q = 1; q <= layouts; ++q, ++at) {
            for (const int side : {1, 2}) {
                // Side 1 reads field 1 and side 2 reads field 0. For example, 9 in field 1 of zone
                // 3's line for layout 2 sets place[{9,2}] to 301. Zero marks an empty side, which
                // is never reported as a repeat.
                const int d = int(item(at, 2 - side));
                EXPECT_LE(d, n) << "zone " << k << " of layout " << q;
                EXPECT_TRUE(d == 0 || !place.contains({d, q}))
                    << "department " << d << " twice in layout " << q;
                place[{d, q}] = 100 * k + side;
            }
        }
    }
    // Then come n × layouts lines, department by department, each holding a position. A department
    // in no zone must read 0, the value place[] gives it.
    for (int d = 1; d <= n; ++d)
        for (int q = 1; q <= layouts; ++q)
            EXPECT_EQ(next(), (place[{d, q}])) << "department " << d << " of layout " << q;
    for (int p = 1, parts = int(next()); p <= parts; ++p) {
        const int stories = int(next());
        // The two lines after each partition's story count are skipped unchecked.
        at += 2;
        std::map<int, int> story;
        for (int s = 1; s <= stories; ++s) {
            for (int k = 1, members = int(next()); k <= members; ++k) {
                const int d = int(next());
                EXPECT_LE(d, n) << "story " << s << " of partition " << p;
                EXPECT_FALSE(story.contains(d))
                    << "department " << d << " twice in partition " << p;
                story[d] = s;
            }
        }
        // Each department's line must name its story, or 0 when no story of this partition lists
        // it.
        for (int d = 1; d <= n; ++d)
            EXPECT_EQ(next(), story[d]) << "department " << d << " of partition " << p;
    }
    // Every line must be used exactly once, so an extra or missing line fails the check.
    EXPECT_EQ(at, lines.size());
}
