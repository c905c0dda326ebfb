/*
 * Damages well-formed text with a mutator and hands it to four readers: a CSV table, the
 * localisation table, the expression evaluator and a recording of inputs. Accepts sorts the
 * outcome: a listed exception is a refusal and passes, while another one escapes into the test
 * body and fails it. What gets through is then used, cell by cell, text by text or in a running
 * game. Every test also wants a minimum to get through, so a reader that refuses everything cannot
 * pass.
 */
#include "common/RegisterShipped.h"
#include "core/controls/ControlManager.h"
#include "core/controls/recording/InputRecorderController.h"
#include "core/tables/CSVParser.h"
#include "engine/storage/Storage.h"
#include "engine/text/Strings.h"
#include "geometry/math/ExpressionEvaluator.h"
#include "presentation/localization/LocalizationEngine.h"
#include "support/Game.h"
#include "support/Mutator.h"

namespace {

using Tarnwell::Controls::InputRecorderController;
using Tarnwell::Localization::LocalizationEngine;
namespace CSVParser = Tarnwell::CSV::CSVParser;

/// Whether the code got through. It may refuse its input only as ill-formed, incomplete, out of range or repeated.
bool Accepts(const std::function<void()>& code) {
    try {
        code();
        return true;
    } catch (const engine::FormatError&) {
    } catch (const std::out_of_range&) {
    } catch (const std::overflow_error&) {
    } catch (const std::underflow_error&) {
    } catch (const std::invalid_argument&) {
    }
    return false;
}

TEST(DamagedText, ATableIsRefusedOrHasEveryCell) {
    auto mutator = support::Mutator::ForTest(1);
    int accepted = 0;
    for (int i = 0; i < 3000; ++i) {
        engine::TextAsset asset;
        asset.text = mutator.Mutate("name;count;share;price\nring;12;0.5;19.99\nkey;-3;1e3;0.001\ngem;7;2;100\n");
        SCOPED_TRACE(asset.text);
        accepted += Accepts([&] {
            const auto table = CSVParser::ParseCSVFileWithLineAndColumnHeaders(asset);
            for (const std::string& line : table.GetLineHeaders()) {
                for (const std::string& column : table.GetColumnHeaders()) {
                    // A pair of headers that the table itself names must have its cell. Without
                    // this assertion an out_of_range from At would reach the outer Accepts and
                    // pass for a refusal.
                    ASSERT_NO_THROW(table.At(line, column));
                    const auto& cell = table.At(line, column);
                    // Each conversion has an Accepts of its own, so a cell that is no number
                    // neither ends the walk nor makes the table count as refused.
                    Accepts([&] { cell.IntValue(); });
                    Accepts([&] { cell.FloatValue(); });
                    Accepts([&] { cell.DecimalValue(); });
                }
            }
        });
    }
    EXPECT_GT(accepted, 1000);
    EXPECT_LT(accepted, 3000);
}

TEST(DamagedText, TheLocalisationTableGivesATextOrAnError) {
    support::TestApp app(RegisterShipped);
    // The head is cut after the first newline at or past offset 1200, which keeps its last row
    // whole. Without such a newline, npos + 1 wraps to 0 and the head is empty.
    const std::string original = *engine::ReadContentFile("text/localization.csv");
    // Its head only, so that the names of the columns get their share.
    const std::string head = original.substr(0, original.find('\n', 1200) + 1);
    auto mutator = support::Mutator::ForTest(2);
    int texts = 0;
    for (int i = 0; i < 500; ++i) {
        const std::string table = mutator.Mutate(head);
        SCOPED_TRACE(table);
        app.AddFile(fmt::format("text/mutant{}.csv", i), table);
        auto& object = app.Spawn(fmt::format("LocalizationEngine: {{m_LocalizationCSV: text/mutant{}}}", i));
        Accepts([&] {
            // Round 7, for example, takes language 1 and case 3. A refusal midway keeps the texts
            // counted so far.
            LocalizationEngine::SetLanguage(static_cast<LocalizationEngine::Language>(i % 6));
            for (const std::string& id : LocalizationEngine::GetAllIDs()) {
                texts +=
                    !LocalizationEngine::GetText(id, static_cast<LocalizationEngine::Case>(i % 4), {"X", "3"}).empty();
            }
        });
        engine::Destroy(object);
        app.Step();
        app.TakeErrors();
    }
    EXPECT_GT(texts, 1000);
}

TEST(DamagedText, AnExpressionIsRefusedOrEvaluated) {
    constexpr float ARGUMENTS[] = {3, -0.5f, 0};
    // Balanced, but 2000 levels deep: it may be refused, yet must not exhaust the stack, which no
    // catch could turn into a refusal.
    const std::string deep = std::string(2000, '(') + "{0}" + std::string(2000, ')');
    const std::string formulas[] = {"({0}+2)*{1}^2", "10.5 / ({2} - 4) ^ 2 ^ 0.5", "\"note\" 1+((2*{1})-{0})", deep};
    auto mutator = support::Mutator::ForTest(4);
    int evaluated = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::string formula = mutator.Mutate(formulas[i % std::size(formulas)]);
        SCOPED_TRACE(formula);
        evaluated += Accepts([&] { Tarnwell::Math::ExpressionEvaluator::Evaluate(formula, ARGUMENTS); });
    }
    // The values are not compared. Of 4000 formulas, at least 201 must be evaluated and at least
    // 201 refused.
    EXPECT_GT(evaluated, 200);
    EXPECT_LT(evaluated, 3800);
}

TEST(DamagedText, ARecordingIsRefusedOrPlayedToTheRunningGame) {
    constexpr std::string_view RECORDING =
        "0;0;540;600;2;0;0;False\n0.01;0;580;600;1;40;0;False\n0.02;0;580;600;0;0;0;False\n"
        "0.02;1;100;1800;2;0;0;True\n0.03;1;120;1790;1;20;-10;False\n0.03;0;540;610;1;-40;10;False\n"
        "0.04;1;120;1790;3;0;0;False\n0.04;0;540;610;3;0;0;False\n";
    support::Game game;
    game.session.Boot(1);
    game.PlayUntil(support::Game::State::INGAME);

    InputRecorderController recorder;
    auto mutator = support::Mutator::ForTest(3);
    int played = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::string text = mutator.Mutate(std::string(RECORDING));
        SCOPED_TRACE(text);
        // Overwrites the same recording in each round; LoadSequence finds it by the ID that made
        // the path.
        game.Device().data->Write(InputRecorderController::GetCSVFilePathFromID("mutant"), text);
        if (!Accepts([&] { recorder.LoadSequence("mutant"); })) continue;
        played += recorder.StartPlayback();
        game.Step(4);
        recorder.StopPlayback();
        // Checked after each playback, so the first recording that makes the game log an error
        // ends the test with its text in the trace.
        ASSERT_EQ(game.TakeErrors(), std::vector<std::string>());
    }
    EXPECT_GT(played, 200);
    // The playbacks were cut short, so their input is cleared before the same game has to play on.
    Tarnwell::Controls::ControlManager::Instance().ResetInputs();
    game.session.Play();
}

}  // namespace
