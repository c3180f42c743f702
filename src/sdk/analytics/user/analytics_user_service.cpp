/*
 * Passes each user report on to the registered adapters. Reports come in two ways: by direct
 * calls, and by subscriptions to the start-up observer, the application's state and the conversion
 * sources. ResolveDependencies has to run before SendUserInfo, which needs the device information
 * it fetches.
 */
#include "sdk/analytics/user/analytics_user_service.h"

#include "sdk/analytics/user/user_properties.h"
#include "sdk/core/device/app_state.h"
#include "sdk/core/locator/service_locator.h"
#include "sdk/core/startup/init_observer.h"

namespace CorvunaSDK {

void AnalyticsUserService::ResolveDependencies(IServiceLocator& locator) {
    _userAnalyticsInfo = locator.Resolve<IUserAnalyticsInfo>();
    // Subscribed here and not in Initialize, so the start-up report does not depend on Initialize
    // having been called.
    locator.Resolve<IInitObserver>()->OnInitDataReady.Subscribe(this, &AnalyticsUserService::SendCorvunaSdkInited);
}

void AnalyticsUserService::Initialize() {
    // The two subscriptions belong together: adapters built on AbstractUserAnalytics note the time
    // on going to the background, and measure from it on the return.
    AppState::OnForeground.Subscribe(this, [this] { _analyticsUsers.Send(&IAnalyticsUser::SendAppForeground); });
    AppState::OnBackground.Subscribe(this, [this] { _analyticsUsers.Send(&IAnalyticsUser::SendAppBackground); });
}

void AnalyticsUserService::AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> analyticsUser) {
    _analyticsUsers.Add(std::move(analyticsUser));
}

void AnalyticsUserService::SendUserInfo() {
    // The properties are collected once per call, so the adapters get the same snapshot of the
    // device.
    _analyticsUsers.Send(&IAnalyticsUser::SendUserInfo, *_userAnalyticsInfo, UserProperties(*_userAnalyticsInfo));
}

void AnalyticsUserService::SendCorvunaSdkInited(const CorvunaInitInfo& initInfo) {
    _analyticsUsers.Send(&IAnalyticsUser::SendCorvunaSdkInited, initInfo);
}

void AnalyticsUserService::SendCmpClosed(const ICmpInfo& info) {
    _analyticsUsers.Send(&IAnalyticsUser::SendCmpClosed, info);
}

void AnalyticsUserService::SendTryShowUpdateCmp(int formNumber) {
    _analyticsUsers.Send(&IAnalyticsUser::SendTryShowUpdateCmp, formNumber);
}

void AnalyticsUserService::AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> analyticsConversion) {
    _analyticsConversion.Add(std::move(analyticsConversion));
}

void AnalyticsUserService::RegisterConversionSource(IConversionSource& source) {
    source.OnConversionDataReceived.Unsubscribe(this); // a source counts once
    source.OnConversionDataReceived.Subscribe(this, &AnalyticsUserService::OnConversionDataReceived);
}

void AnalyticsUserService::OnConversionDataReceived(const IConversionSource& source, const Properties& data) {
    // The name is asked of the source at delivery, which lets one handler serve several sources.
    _analyticsConversion.Send(&IAnalyticsConversion::SendConversion, source.ServiceName(), data);
}

} // namespace CorvunaSDK
