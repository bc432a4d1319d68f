/*
 * Turns the SDK's text messages into calls on the registered listeners. Dispatch finds a handler
 * by method name; the handler logs, parses the text where a record or list is expected, and calls
 * the listener of its kind. Client values and billing lists are also cached in clientData, each
 * with a flag that tells SetClientListener to replay it to a listener registered after the message
 * came. Ad events and payout orders are not kept, so without a listener they are dropped, while
 * payout configurations are only stored.
 */
#include "platform/sdk/QuorvelCallbackManager.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/World.h"
#include "platform/sdk/QuorvelJson.h"
#include "platform/sdk/QuorvelSDK.h"

namespace game::QuorvelNS {

namespace {

std::string Lower(std::string s) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF, and a plain char may be negative for bytes outside ASCII.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

QuorvelCallbackManager& QuorvelCallbackManager::getInstance() {
  return getInstance(engine::World::Current());
}

QuorvelCallbackManager& QuorvelCallbackManager::getInstance(engine::World& world) {
  return world.Get<QuorvelCallbackManager>();
}

// Acts on the current world's manager; flagged values are handed to the listener before this
// returns.
void QuorvelCallbackManager::setQuorvelClientListener(
    std::shared_ptr<QuorvelNS::QuorvelClientListener> listener) {
  getInstance().SetClientListener(std::move(listener));
}

// Nothing is replayed here: the listener gets only payout messages that arrive after it was
// registered.
void QuorvelCallbackManager::setQuorvelPMaxListener(
    std::shared_ptr<QuorvelNS::QuorvelPMaxListener> listener) {
  getInstance().quorvelPMaxListener = std::move(listener);
}

void QuorvelCallbackManager::SetClientListener(
    std::shared_ptr<QuorvelNS::QuorvelClientListener> listener) {
  // Copied rather than moved: the parameter is used below and keeps this listener alive even if
  // one of the callbacks registers another. Storing it first also means that a message dispatched
  // from inside a callback already finds it.
  QuorvelClientListener = listener;
  if (!listener) return;
  // The flags stay set: every later registration gets the same values again.
  const ClientData& d = clientData;
  // A flag is set when a message finds no listener and cleared when one is delivered directly, so
  // a value that already reached a listener is not repeated to its successor.
  if (d.needCallStuffTurn) listener->onStuffTurnChanged(d.stuffTurn);
  if (d.needCallInviteCode) listener->onInviteCode(d.inviteCode);
  if (d.iapItemDetailsListNeedInitCall) listener->onBillingIapItemDetails(d.iapItemDetailsList);
  if (d.iapUnconsumedIapItemsNeedInitCall)
    listener->onBillingIapUnconsumedItemUpdated(d.iapUnconsumedIapItems);
  if (d.subItemDetailsListNeedInitCall)
    listener->onBillingSubscribeItemDetails(d.subItemDetailsList);
  if (d.subSubscriptionItemsNeedInitCall)
    listener->onBillingSubscribeUpdated(d.subSubscriptionItems);
}

void QuorvelCallbackManager::sdkLog(const std::string& text) { engine::Log::Debug(text); }

// The result tells only whether the name is known. True also comes back when the text could not be
// read or no listener was registered.
bool QuorvelCallbackManager::Dispatch(const std::string& method, const std::string& text) {
  using Handler = void (QuorvelCallbackManager::*)(const std::string&);
  // Built once, on the first call, and shared by all managers, since it holds member pointers that
  // are bound to this object only at the call. A message needs an entry here under its exact,
  // case-sensitive name to be handled.
  static const std::map<std::string, Handler, std::less<>> kHandlers = {
      {"onPluginInitSuccess", &QuorvelCallbackManager::onPluginInitSuccess},
      {"onPluginInitFailed", &QuorvelCallbackManager::onPluginInitFailed},
      {"onStuffTurnChanged", &QuorvelCallbackManager::onStuffTurnChanged},
      {"onInviteCode", &QuorvelCallbackManager::onInviteCode},
      {"onBannerShow", &QuorvelCallbackManager::onBannerShow},
      {"onBannerClicked", &QuorvelCallbackManager::onBannerClicked},
      {"onBannerClose", &QuorvelCallbackManager::onBannerClose},
      {"onInterstitialAdShow", &QuorvelCallbackManager::onInterstitialAdShow},
      {"onInterstitialAdClicked", &QuorvelCallbackManager::onInterstitialAdClicked},
      {"onInterstitialAdClose", &QuorvelCallbackManager::onInterstitialAdClose},
      {"onRewardedVideoAdPlayStart", &QuorvelCallbackManager::onRewardedVideoAdPlayStart},
      {"onRewardedVideoAdPlayClicked", &QuorvelCallbackManager::onRewardedVideoAdPlayClicked},
      {"onReward", &QuorvelCallbackManager::onReward},
      {"onRewardedVideoAdClosed", &QuorvelCallbackManager::onRewardedVideoAdClosed},
      {"onBillingIapItemDetails", &QuorvelCallbackManager::onBillingIapItemDetails},
      {"onBillingIapUnconsumedItemUpdated",
       &QuorvelCallbackManager::onBillingIapUnconsumedItemUpdated},
      {"onBillingSubscribeItemDetails", &QuorvelCallbackManager::onBillingSubscribeItemDetails},
      {"onBillingSubscribeUpdated", &QuorvelCallbackManager::onBillingSubscribeUpdated},
      {"onPMaxConfig", &QuorvelCallbackManager::onPMaxConfig},
      {"onOrderPush", &QuorvelCallbackManager::onOrderPush},
      {"onOrderHistory", &QuorvelCallbackManager::onOrderHistory},
      {"onOrderCreateStatus", &QuorvelCallbackManager::onOrderCreateStatus},
  };
  auto it = kHandlers.find(method);
  if (it == kHandlers.end()) return false;
  (this->*(it->second))(text);
  return true;
}

// ---- init results ----

void QuorvelCallbackManager::onPluginInitSuccess(const std::string& text) {
  sdkLog(std::string(TAG) + " onPluginInitSuccess..." + text);
  // The delegate is copied before the call, so it may replace or clear InitSuccessResultDelegate
  // while it runs. The text is only logged.
  if (auto handler = InitSuccessResultDelegate) handler(InitSuccessResult{});
}

void QuorvelCallbackManager::onPluginInitFailed(const std::string& text) {
  sdkLog(std::string(TAG) + " onPluginInitFailed..." + text);
  // The text is passed on unchanged, with the same 100 whatever the cause.
  if (auto handler = InitFailedResultDelegate) handler(InitFailedResult(100, text));
}

// ---- plain client values ----

void QuorvelCallbackManager::onStuffTurnChanged(const std::string& text) {
  sdkLog(std::string(TAG) + " onStuffTurnChanged..." + text);
  // "True" and "TRUE" count as well; any other text, such as "1" or an empty one, means false.
  const bool isOpen = Lower(text) == "true";
  clientData.stuffTurn = isOpen;
  // The local shared_ptr keeps the listener alive if its own callback clears the registration.
  if (auto listener = QuorvelClientListener) {
    listener->onStuffTurnChanged(isOpen);
    clientData.needCallStuffTurn = false;
  } else {
    clientData.needCallStuffTurn = true;
  }
  // Sent for each message, with or without a listener, even when the value did not change.
  QuorvelSDK::getInstance().logEventStatus("stuff_turn_on", isOpen ? "1" : "0", true);
}

void QuorvelCallbackManager::onInviteCode(const std::string& text) {
  sdkLog(std::string(TAG) + " onInviteCode..." + text);
  // Taken as it comes: an empty code is cached and delivered like any other.
  clientData.inviteCode = text;
  if (auto listener = QuorvelClientListener) {
    listener->onInviteCode(text);
    clientData.needCallInviteCode = false;
  } else {
    clientData.needCallInviteCode = true;
  }
}

// ---- ad events: passed to their listener when one is registered ----

#define QUORVEL_AD_EVENT(Method, Field)                          \
  void QuorvelCallbackManager::Method(const std::string& text) { \
    sdkLog(std::string(TAG) + " " #Method "..." + text);         \
    if (auto listener = Field) listener->Method(text);           \
  }

// Each use defines one handler, which passes the text unparsed to the listener method of the same
// name. The handler's name must therefore match both the listener's method and the entry in
// Dispatch. With no listener registered, the event leaves just its log line.
QUORVEL_AD_EVENT(onBannerShow, QuorvelBannerAdListener)
QUORVEL_AD_EVENT(onBannerClicked, QuorvelBannerAdListener)
QUORVEL_AD_EVENT(onBannerClose, QuorvelBannerAdListener)
QUORVEL_AD_EVENT(onInterstitialAdShow, QuorvelInterstitialAdListener)
QUORVEL_AD_EVENT(onInterstitialAdClicked, QuorvelInterstitialAdListener)
QUORVEL_AD_EVENT(onInterstitialAdClose, QuorvelInterstitialAdListener)
QUORVEL_AD_EVENT(onRewardedVideoAdPlayStart, QuorvelRewardedVideoAdListener)
QUORVEL_AD_EVENT(onRewardedVideoAdPlayClicked, QuorvelRewardedVideoAdListener)
QUORVEL_AD_EVENT(onReward, QuorvelRewardedVideoAdListener)
QUORVEL_AD_EVENT(onRewardedVideoAdClosed, QuorvelRewardedVideoAdListener)

#undef QUORVEL_AD_EVENT

// ---- billing lists ----

namespace {

// Reads a billing list into its cache field, then hands it to the client listener or flags it
// for replay. An unreadable text is logged and leaves cache and flag as they were.
template <class T, class Call>
void BillingList(QuorvelCallbackManager& m, const char* name, const std::string& text,
                 OptList<T>& cache, bool& flag, Call call) {
  // Logs the name without the text, unlike the plain values above.
  m.sdkLog(std::string(QuorvelCallbackManager::TAG) + " " + name + "...");
  OptList<T> list;
  std::string error;
  if (!QuorvelJson::ReadList(text, list, error)) {
    m.sdkLog(std::string(QuorvelCallbackManager::TAG) + " " + name + " Deserialize error " + error);
    return;
  }
  // A text that is just null carries no items: an empty list, so the cache and the listener
  // never hold an absent one (which the billing helpers would read through).
  if (!list) list.emplace();
  // The new list replaces the old one whole, nothing is merged: an item missing from the text is
  // gone from the cache, and "[]" empties it. The cache is updated before the call, so it already
  // holds the new list when the listener runs.
  cache = std::move(list);
  if (auto listener = m.QuorvelClientListener) {
    call(*listener, cache);
    flag = false;
  } else {
    // Only the latest list waits for replay: two updates before a registration lead to one call,
    // with the second list.
    flag = true;
  }
}

}  // namespace

void QuorvelCallbackManager::onBillingIapItemDetails(const std::string& text) {
  // Cache and flag must belong to the same value, because SetClientListener tests this flag to
  // decide whether to replay this cache. The lambda picks the listener method, which has to be the
  // one used in the replay.
  BillingList(*this, "onBillingIapItemDetails", text, clientData.iapItemDetailsList,
              clientData.iapItemDetailsListNeedInitCall,
              [](QuorvelNS::QuorvelClientListener& l, const OptList<BillingItemDetails>& v) {
                l.onBillingIapItemDetails(v);
              });
}

void QuorvelCallbackManager::onBillingIapUnconsumedItemUpdated(const std::string& text) {
  BillingList(*this, "onBillingIapUnconsumedItemUpdated", text, clientData.iapUnconsumedIapItems,
              clientData.iapUnconsumedIapItemsNeedInitCall,
              [](QuorvelNS::QuorvelClientListener& l, const OptList<BillingIapUnconsumedItem>& v) {
                l.onBillingIapUnconsumedItemUpdated(v);
              });
}

void QuorvelCallbackManager::onBillingSubscribeItemDetails(const std::string& text) {
  BillingList(*this, "onBillingSubscribeItemDetails", text, clientData.subItemDetailsList,
              clientData.subItemDetailsListNeedInitCall,
              [](QuorvelNS::QuorvelClientListener& l, const OptList<BillingItemDetails>& v) {
                l.onBillingSubscribeItemDetails(v);
              });
}

void QuorvelCallbackManager::onBillingSubscribeUpdated(const std::string& text) {
  BillingList(*this, "onBillingSubscribeUpdated", text, clientData.subSubscriptionItems,
              clientData.subSubscriptionItemsNeedInitCall,
              [](QuorvelNS::QuorvelClientListener& l, const OptList<BillingSubscriptionItem>& v) {
                l.onBillingSubscribeUpdated(v);
              });
}

// ---- payout configurations and orders ----

void QuorvelCallbackManager::onPMaxConfig(const std::string& text) {
  sdkLog(std::string(TAG) + " onPMaxConfig...");
  OptList<PMaxConfigItem> list;
  std::string error;
  // An unreadable text or a bare null leaves the stored configurations as they were, and the error
  // text is not logged. Otherwise items are merged by id: with 1 and 2 stored, a message with 2
  // and 3 leaves 1, 2 and 3, where 2 is the new item.
  if (!QuorvelJson::ReadList(text, list, error) || !list) return;
  // Null elements were left out by the reader; a later item of the same id wins.
  for (auto& item : *list) clientData.pMaxConfigItems[std::to_string(item.id)] = item;
}

void QuorvelCallbackManager::onOrderPush(const std::string& text) {
  sdkLog(std::string(TAG) + " onOrderPush...");
  // Reading and the listener call fail silently together.
  try {
    PMaxHistoryItem item;
    std::string error;
    // An item that cannot be read is dropped here, before the listener is looked up.
    if (!QuorvelJson::Read(text, item, error)) return;
    if (auto listener = quorvelPMaxListener) listener->onPMaxPush(item);
  } catch (...) {
  }
}

void QuorvelCallbackManager::onOrderHistory(const std::string& text) {
  sdkLog(std::string(TAG) + " onOrderHistory...");
  // The try covers the listener too: what it throws ends here unlogged, and Dispatch still returns
  // true.
  try {
    OptList<PMaxHistoryItem> list;
    std::string error;
    if (!QuorvelJson::ReadList(text, list, error)) return;
    // Unlike in BillingList, a null text is not turned into an empty list, so the listener must be
    // ready for an absent one.
    if (auto listener = quorvelPMaxListener) listener->onPMaxHistory(list);
  } catch (...) {
  }
}

void QuorvelCallbackManager::onOrderCreateStatus(const std::string& text) {
  sdkLog(std::string(TAG) + " onOrderCreateStatus...");
  try {
    PMaxCreateStatus status;
    std::string error;
    // The listener is called only with a status that was read successfully; otherwise the message
    // leaves just the log line above.
    if (!QuorvelJson::Read(text, status, error)) return;
    if (auto listener = quorvelPMaxListener) listener->onCreateStatus(status);
  } catch (...) {
  }
}

}  // namespace game::QuorvelNS
