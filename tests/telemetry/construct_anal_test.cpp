/*
 * Drags parts about a small workshop and compares the text of the telemetry events with what each
 * move should send. The fixture's listener appends events to one string, and `Heard` takes that
 * string and empties it, so each comparison covers just what happened since the one before. Most
 * expectations hold the state before the move under 'sb' and after it under 'sa'. The last test
 * reads the stored build and level counters instead.
 */
#include "telemetry/construct_anal.h"

#include <gtest/gtest.h>

#include "engine/scene/templates.h"
#include "platform/prefs.h"
#include "screens/build/buy_part.h"
#include "screens/build/money_reward.h"
#include "sdk/core/values/json_utility.h"
#include "support/listeners.h"
#include "support/workshop.h"
#include "telemetry/anal_events_manager.h"
#include "telemetry/anal_utils.h"

namespace Testing {
namespace {

using namespace Game;
using Platform::Prefs;

class Construction : public testing::Test {
protected:
    void Open() {
        game.Open();
        // Telemetry joins once the level is already up, so the opening itself does not raise the
        // counters: in the last test the first reload takes BID from 40 to 41.
        Instantiate(Templates::Load("game/telemetry"));
        _listeners.Hear(AnalEventsManager::RisedEvent, [this](const std::string& name, const auto& properties) {
            // Events are joined without a separator, so an unexpected second event spoils the
            // comparison too.
            _heard += name + " " + CorvunaSDK::JsonUtility::Serialize(properties);
        });
    }

    /// What was sent since the last call, with single quotes and without the counters, which must come last.
    std::string Heard() {
        std::string heard = std::exchange(_heard, {});
        std::ranges::replace(heard, '"', '\'');
        // The doubled brace prints one, so the stamp reads like ",'bid':1,'lid':0}" and takes the
        // event's closing brace with it. That is why the expected texts below end one brace short.
        const std::string stamp = fmt::format(",'bid':{},'lid':{}}}", AnalUtils::BID, AnalUtils::LID);
        if (heard.empty()) return heard;
        // The prefix makes the comparison fail and still shows the text that was sent.
        return heard.ends_with(stamp) ? heard.substr(0, heard.size() - stamp.size()) : "unstamped " + heard;
    }

    std::string Drag(std::string_view from, std::string_view to) {
        game.Drag(from, to);
        return Heard();
    }

    // Snapshots list the grid's rows from the bottom, so cell (x, y) stands at row y + 1, place x
    // + 1. The ram at (-1, 0) is the first number of the middle row, and the driver at (0, 0) the
    // second.
    Workshop game{{". . .", "Ram Driver .", ". . ."}};

private:
    // Declared before `_listeners`, so that it outlives the listeners whose callback appends to
    // it.
    std::string _heard;
    Testing::Listeners _listeners;
};

TEST_F(Construction, FollowsAPartFromItsPurchaseToTheGridAndBack) {
    Open();
    BuyPart::BeforeBuyPartEvent();
    // The argument is evaluated before the call, so the part is already in the merge zone when the
    // event is sent, while the call above came when the zone was still empty.
    BuyPart::BuyPartEvent(ConstructAnal::Reason::Reward, Workshop::Buy("wheel_0"));
    EXPECT_EQ(Heard(),
              "soft_buy {'pa':{'object_buyed':2011,'x_inventory_to':0,'y_inventory_to':0,'rewarded':'reward'},"
              "'sb':{'inventory':[[0,0,0,0],[0,0,0,0]]},'sa':{'inventory':[[2011,0,0,0],[0,0,0,0]]}");
    EXPECT_EQ(Drag("merge:0", "merge:2"),
              "move_inside_i {'pa':{'object_moved':2011,'x_from':0,'y_from':0,'x_to':2,'y_to':0},"
              "'sb':{'inventory':[[2011,0,0,0],[0,0,0,0]]},'sa':{'inventory':[[0,0,2011,0],[0,0,0,0]]}");
    // A part's number can change with its place: the wheel is 2011 in the zone and 2013 below the
    // driver. The event gives the number after the move, as does the next one, where 2013 turns
    // back into 2011.
    EXPECT_EQ(Drag("merge:2", "cell:0,-1"),
              "move_from_i_to_c {'pa':{'object_moved':2013,'x_inventory_from':2,'y_inventory_from':0,"
              "'x_constructor_to':1,'y_constructor_to':0},"
              "'sb':{'constructor':[[0,0,0],[-124,-11,0],[0,0,0]],'inventory':[[0,0,2011,0],[0,0,0,0]]},"
              "'sa':{'constructor':[[0,2013,0],[-124,-11,0],[0,0,0]],'inventory':[[0,0,0,0],[0,0,0,0]]}");
    EXPECT_EQ(Drag("cell:0,-1", "cell:0,1"),
              "move_inside_c {'pa':{'object_moved':2011,'x_from':1,'y_from':0,'x_to':1,'y_to':2},"
              "'sb':{'constructor':[[0,2013,0],[-124,-11,0],[0,0,0]]},"
              "'sa':{'constructor':[[0,0,0],[-124,-11,0],[0,2011,0]]}");
    EXPECT_EQ(Drag("cell:0,1", "merge:3"),
              "move_from_c_to_i {'pa':{'object_moved':2011,'x_constructor_from':1,'y_constructor_from':2,"
              "'x_inventory_to':3,'y_inventory_to':0},"
              "'sb':{'constructor':[[0,0,0],[-124,-11,0],[0,2011,0]],'inventory':[[0,0,0,0],[0,0,0,0]]},"
              "'sa':{'constructor':[[0,0,0],[-124,-11,0],[0,0,0]],'inventory':[[0,0,0,2011],[0,0,0,0]]}");
}

TEST_F(Construction, ReportsMergesAndSplits) {
    Open();
    Workshop::Buy("frame_1");
    Workshop::Buy("frame_1");
    EXPECT_EQ(Drag("merge:0", "merge:1"),
              "move_inside_i {'pa':{'object_moved':4021,'x_from':0,'y_from':0,'x_to':1,'y_to':0},"
              "'sb':{'inventory':[[4021,4021,0,0],[0,0,0,0]]},'sa':{'inventory':[[0,4031,0,0],[0,0,0,0]]}");
    game.Wait(1);
    // The split part frees its own cell first, so the halves take cells 0 and 1.
    EXPECT_EQ(Drag("merge:1", "split"),
              "separate_i {'pa':{'object':4031,'sep_to':4021,'x_from':1,'y_from':0,"
              "'x_to_one':0,'y_to_one':0,'x_to_two':1,'y_to_two':0},"
              "'sb':{'inventory':[[0,4031,0,0],[0,0,0,0]]},'sa':{'inventory':[[4021,4021,0,0],[0,0,0,0]]}");
    // The result is dropped, but the call still empties the string, so the next comparison sees
    // the split alone.
    Drag("merge:0", "cell:0,1");
    // Cell 1 is still taken here, so the halves go to 0 and 2.
    EXPECT_EQ(Drag("cell:0,1", "split"),
              "separate_c {'pa':{'object':4021,'sep_to':4011,'x_from':1,'y_from':2,"
              "'x_to_one':0,'y_to_one':0,'x_to_two':2,'y_to_two':0},"
              "'sb':{'inventory':[[0,4021,0,0],[0,0,0,0]],'constructor':[[0,0,0],[-124,-11,0],[0,4021,0]]},"
              "'sa':{'inventory':[[4011,4021,4011,0],[0,0,0,0]],'constructor':[[0,0,0],[-124,-11,0],[0,0,0]]}");
}

TEST_F(Construction, ReportsSpecialPartsAndShields) {
    Prefs::SetInt("UnlockSpecialRam", 1);
    Open();
    game.Wait(0.5f);
    // The merge zone does not take a special part, and nothing is sent.
    EXPECT_EQ(Drag("RamCell", "merge:0"), "");
    EXPECT_EQ(
        Drag("RamCell", "cell:1,0"),
        "move_special_to_c {'pa':{'object_placed':-122,'x_to':2,'y_to':1},"
        "'sb':{'constructor':[[0,0,0],[-124,-11,0],[0,0,0]]},'sa':{'constructor':[[0,0,0],[-124,-11,-122],[0,0,0]]}");
    // The removed ram is reported as -121, although the snapshot before shows it as -122 in its
    // cell.
    EXPECT_EQ(
        Drag("cell:1,0", "RamCell"),
        "remove_special_from_c {'pa':{'object_removed':-121,'x_from':2,'y_from':1},"
        "'sb':{'constructor':[[0,0,0],[-124,-11,-122],[0,0,0]]},'sa':{'constructor':[[0,0,0],[-124,-11,0],[0,0,0]]}");

    MoneyReward::UsedShield(ConstructAnal::Reason::Ticket);
    EXPECT_EQ(Heard(), "get {'object':'shield','reason':'ticket'");
}

TEST_F(Construction, CountsEveryLoadAsABuildAndOnlyAnotherLevelAsALevel) {
    Prefs::SetInt("BID", 40);
    Prefs::SetInt("LID", 7);
    Prefs::SetInt("LastMapAnal", 1);
    Prefs::SetInt("LastLevelAnal", 0);
    Open();
    const auto countersAfterLoading = [this](int level) {
        game.LoadLevel(level);
        return Vec2i(Prefs::GetInt("BID"), Prefs::GetInt("LID"));
    };
    EXPECT_EQ(countersAfterLoading(0), Vec2i(41, 8)) << "the same index in another world";
    EXPECT_EQ(countersAfterLoading(0), Vec2i(42, 8));
    EXPECT_EQ(countersAfterLoading(1), Vec2i(43, 9));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt("LastMapAnal", -1), 0);
    EXPECT_EQ(Prefs::GetInt("LastLevelAnal"), 1);
}

} // namespace
} // namespace Testing
