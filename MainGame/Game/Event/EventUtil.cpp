#include "MainGame/Game/Event/EventUtil.h"

#include "Host/Base/Files.h"
#include "Host/Base/Json.h"
#include "Host/Base/Log.h"
#include "Host/Runtime/Application.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Online/Net/JsonFields.h"
#include "MainGame/Online/Net/NetInfoService.h"
#include "MainGame/Online/Net/NetworkTool.h"
#include "MainGame/Online/Net/OnMainThread.h"

namespace sumlace::EventUtil {
namespace {

/// The path of the archive, or "" with a line in the log.
std::string StoreZip(const host::HttpResponse& response, const std::string& zipName, int size) {
    try {
        if (!response.IsSuccess()) throw std::runtime_error(response.error);
        if (std::ssize(response.body) != size) throw std::runtime_error("it is not of the size that was announced");
        if (!host::IsPlainFileName(zipName)) throw std::runtime_error("that is no file name");
        const auto path = host::Application::DataFolder() / GameConfig::EVENT_ZIP_TEMP_PATH / (zipName + ".zip");
        host::WriteFileAtomically(path, response.body);
        return path;
    } catch (const std::runtime_error& error) {
        host::Log::Warning("The event pack " + zipName + " was not downloaded: " + error.what());
        return "";
    }
}

}  // namespace

void RequestEventInfoResponseData::Read(const host::Json& body) {
    const host::Json* list = ArrayMember(body, "activities");
    if (!list) return;
    for (const host::Json& entry : *list) {
        // What is no object is no event; read as one, each would be an event of id 0 that nothing fetches.
        if (!entry.is_object()) continue;
        RequestEventInfoResponseDataInfo event;
        ReadMember(entry, "name", event.name);
        ReadMember(entry, "resource", event.resource);
        ReadMember(entry, "id", event.id);
        ReadMember(entry, "size", event.size);
        ReadMember(entry, "enable", event.enable);
        const EventChoice::Verdict verdict = choice.Judge(event.id, event.enable);
        if (verdict == EventChoice::Verdict::Fetch || verdict == EventChoice::Verdict::Ended) {
            activities.push_back(std::move(event));
        }
    }
}

std::string RequestEventInfoUrl() {
    return GameConfig::MAIN_URL() + "api/activity";
}

void RequestEventInfo(host::Lifetime owner, EventChoice choice, std::function<void(const EventList&)> callback) {
    const auto onReply = [callback = std::move(callback)](const std::optional<RequestEventInfoResponseData>& reply) {
        if (!reply || !reply->result) return;
        reply->choice.LogLeftOut();
        callback(reply->activities);
    };
    RequestEventInfoResponseData blank;
    blank.choice = std::move(choice);
    auto send = [owner, onReply, blank = std::move(blank)](const host::HttpFields& headers) {
        NetworkTool::SendGetRequest<RequestEventInfoResponseData>(RequestEventInfoUrl(), OnMainThread(owner, onReply),
                                                                  headers, {}, blank);
    };
    NetInfoService::Instance().GetRequestHeaderAsyn(std::move(owner), std::move(send));
}

host::Routine DownloadZipFile(std::string url, std::string zipName, int size,
                              std::function<void(const std::string&)> callback) {
    const host::HttpTransfer transfer({.url = url});
    co_await transfer.Finished();
    callback(StoreZip(transfer.Response(), zipName, size));
}

}  // namespace sumlace::EventUtil
