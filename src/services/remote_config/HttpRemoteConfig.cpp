/*
 * Downloads the configuration on a thread of its own: Get performs the request, Interpret turns
 * the response into a result, and the main thread receives it. The cancel flag is shared between
 * the threads; curl's progress callback polls it during the transfer. Cancel waits for the thread
 * to end, so at most one fetch runs and none outlives the object.
 */
#include "services/remote_config/HttpRemoteConfig.h"

#include "engine/core/Clock.h"
#include "engine/core/Tasks.h"
#include "engine/resources/Json.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>

namespace Lumo
{
namespace
{

/// Far beyond the time for which loading waits: a late answer is still of use.
constexpr long TIMEOUT_SECONDS = 60;
constexpr long MAX_REDIRECTS = 3;
/// Room for every document at its own limit of a megabyte would be more than the game needs; a few of them fit.
constexpr std::size_t MAX_BODY_BYTES = 4 * 1024 * 1024;
constexpr long HTTP_OK = 200;
constexpr long HTTP_TOO_MANY_REQUESTS = 429;

// The code starts as a failure, so a request that could not even be created is reported as an
// error by Interpret.
struct Response
{
    CURLcode code = CURLE_FAILED_INIT;
    long status = 0;
    curl_off_t retryAfterSeconds = 0;
    std::string body;
};

// Curl passes an item size of 1, so count is in bytes. Returning less than count makes curl abort
// the transfer, which ends an oversized body as an error.
std::size_t AppendToBody(char* data, std::size_t, std::size_t count, void* response)
{
    std::string& body = static_cast<Response*>(response)->body;
    if (body.size() + count > MAX_BODY_BYTES)
        return 0;
    body.append(data, count);
    return count;
}

// A result other than zero makes curl abort the transfer.
int StopIfCancelled(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<std::atomic<bool>*>(cancelled)->load();
}

Response Get(const std::string& address, std::atomic<bool>& cancelled)
{
    Response response;
    const std::unique_ptr<CURL, void (*)(CURL*)> request(curl_easy_init(), curl_easy_cleanup);
    CURL* const handle = request.get();
    if (!handle)
        return response;

    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    // The first address may be plain HTTP, but a redirect is followed only to HTTPS.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
    // Keeps curl from using signals for timeouts, which is needed when it runs outside the main
    // thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response);
    // Curl calls the progress function only with this switched off; without it a cancel would go
    // unnoticed until the transfer ended.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, StopIfCancelled);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &cancelled);

    response.code = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_getinfo(handle, CURLINFO_RETRY_AFTER, &response.retryAfterSeconds);
    return response;
}

FetchResult Interpret(const Response& response, const std::vector<RemoteKey>& keys, double askedAt)
{
    if (response.code != CURLE_OK)
        return {.error = curl_easy_strerror(response.code)};
    // The wait counts from the moment of asking: asked at 1000 with a Retry-After of 120, the
    // result is throttled until 1120.
    if (response.status == HTTP_TOO_MANY_REQUESTS)
        return {.status = FetchResult::Status::Throttled,
                .throttledUntil = askedAt + double(response.retryAfterSeconds)};
    if (response.status != HTTP_OK)
        return {.error = "HTTP status " + std::to_string(response.status)};
    const std::optional<Json> root = Json::TryParse(response.body, {.bytes = MAX_BODY_BYTES});
    if (!root || !root->IsObject())
        return {.error = "the answer is not a JSON object"};

    FetchResult result{.status = FetchResult::Status::Success};
    // Only the requested keys are copied, and a missing or null one is left out. A text is taken
    // without its quotes, anything else as JSON: both "3" and 3 give 3.
    for (const RemoteKey& key : keys)
        if (const Json value = (*root)[key.name]; !value.IsNull())
            result.values[key.name] = value.IsText() ? value.Text() : value.Dump();
    return result;
}

} // namespace

HttpRemoteConfig::HttpRemoteConfig(std::string address)
    : m_Address(std::move(address)), m_Available(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
{
}

HttpRemoteConfig::~HttpRemoteConfig()
{
    // The thread uses curl and this object, so it must have ended before either is torn down. The
    // cleanup pairs with a successful initialisation.
    Cancel();
    if (m_Available)
        curl_global_cleanup();
}

void HttpRemoteConfig::CheckDependencies(std::function<void(bool)> onChecked)
{
    Tasks::OnMainThread([onChecked = std::move(onChecked), available = m_Available] { onChecked(available); });
}

void HttpRemoteConfig::Fetch(std::vector<RemoteKey> keys, std::function<void(const FetchResult&)> onFetched)
{
    // Ends the previous fetch first, since both would share m_Cancelled and m_Fetch.
    Cancel();
    m_Fetch = std::async(std::launch::async, [this, keys, onFetched, askedAt = Clock::UtcSeconds()] {
        const FetchResult result = Interpret(Get(m_Address, m_Cancelled), keys, askedAt);
        // A cancelled fetch ends without calling onFetched.
        if (!m_Cancelled)
            Tasks::OnMainThread([onFetched, result] { onFetched(result); });
    });
}

// Returns at once when nothing was fetched. Even when the thread has finished in time, onFetched
// still has to run from the main thread's queue.
void HttpRemoteConfig::WaitWhileFetching(float seconds)
{
    if (m_Fetch.valid())
        m_Fetch.wait_for(std::chrono::duration<float>(seconds));
}

void HttpRemoteConfig::Cancel()
{
    m_Cancelled = true;
    if (m_Fetch.valid())
        m_Fetch.wait();
    // Cleared only after the wait: sooner, the running fetch could miss it; left set, the next
    // fetch would stop at once.
    m_Cancelled = false;
}

} // namespace Lumo
