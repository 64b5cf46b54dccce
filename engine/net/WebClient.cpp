/*
 * Sends web requests on worker threads and brings the replies back to the main thread. Send
 * records a numbered PendingRequest and starts a worker, which runs the blocking transport and
 * hands the reply to Finish; Finish posts Deliver, which logs the outcome, tells the observer and
 * runs the callback. With fixed delivery, Send schedules Deliver itself and Deliver waits for the
 * worker. With a reply source set, Replay takes the place of transport and worker. The shared
 * state belongs to the main thread; only the request's mutex-guarded part is shared with its
 * worker.
 */
#include "engine/net/WebClient.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/ResetHooks.h"
#include "engine/core/Time.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

// How long a reset waits for aborted workers before leaving them to finish alone.
constexpr auto kResetWait = std::chrono::seconds(2);
constexpr auto kStopRetry = std::chrono::milliseconds(10);

// Shared by the outstanding list, the queued delivery and the worker, so it lives as long as the
// last of them, even when the worker is detached.
struct PendingRequest {
    int64_t number = 0;
    std::string method;
    std::string where;  // host and path: all the log may show of the address
    WebClient::Callback callback;
    int64_t dueFrame = 0;
    bool fixed = false;                        // delivered by a call at dueFrame that waits for the reply
    std::unique_ptr<HttpTransport> transport;  // none for a malformed address
    std::thread worker;
    WebReply reply;  // written by the worker before it posts the delivery

    std::mutex mutex;
    std::condition_variable finishedChanged;
    bool cancelled = false;  // written by the main thread only
    bool finished = false;
};

using RequestPtr = std::shared_ptr<PendingRequest>;

enum class Method { Get, Post };

void CancelAll(std::vector<RequestPtr> requests) {
    // Each request is marked before the first is waited for, so a worker that finishes during the
    // wait posts no delivery.
    for (auto& request : requests) {
        std::lock_guard lock(request->mutex);
        request->cancelled = true;
    }
    // One deadline serves the whole list: two seconds in total, not two for each request.
    const auto deadline = std::chrono::steady_clock::now() + kResetWait;
    for (auto& request : requests) {
        if (!request->worker.joinable()) continue;
        std::unique_lock lock(request->mutex);
        // A stop that lands before the worker's request has started does nothing, so it is
        // repeated until the worker is done.
        while (!request->finished && std::chrono::steady_clock::now() < deadline) {
            // Stop may block while a connection is being opened, and the worker needs this mutex
            // in Finish to report that it is done, so the lock is released around the call.
            lock.unlock();
            request->transport->Stop();
            lock.lock();
            request->finishedChanged.wait_for(lock, kStopRetry, [&] { return request->finished; });
        }
        const bool finished = request->finished;
        lock.unlock();
        if (finished) {
            request->worker.join();
        } else {
            // It touches nothing but its own request from here on, and delivers nothing.
            request->worker.detach();
            Log::Warning(request->method + " " + request->where + " still running after reset; left to finish");
        }
    }
}

struct ClientState {
    std::vector<RequestPtr> outstanding;  // main thread only
    int minimumFrames = 1;
    int fixedFrames = 0;
    int64_t sent = 0;
    std::function<void(const WebClient::Delivery&)> observer;
    std::function<WebClient::Replayed(int64_t, const std::string&, const std::string&)> source;

    // Workers must be joined or detached at exit too: destroying a joinable std::thread ends the
    // program.
    ~ClientState() { CancelAll(std::move(outstanding)); }
};

ClientState& State() {
    static ClientState state;
    return state;
}

void LogOutcome(const PendingRequest& request) {
    const std::string line = request.method + " " + request.where + " -> ";
    switch (request.reply.result) {
        case WebReply::Result::Success:
            Log::Info(line + std::to_string(request.reply.status));
            break;
        case WebReply::Result::HttpError:
            Log::Warning(line + request.reply.ErrorText());
            break;
        case WebReply::Result::ConnectionError:
            Log::Warning(line + "connection error: " + request.reply.error);
            break;
    }
}

void Deliver(const RequestPtr& request) {
    // A delivery queued before a reset still arrives here and is dropped. No lock is needed, as
    // this runs on the main thread, the flag's only writer.
    if (request->cancelled) return;
    const int64_t now = Time::frameCount();
    // A request sent in frame 10 with a minimum of 3 is due in frame 13; if its reply is posted in
    // frame 11, delivery is put off by 2 frames.
    if (now < request->dueFrame) {
        MainThread::CallAfterFrames(static_cast<int>(request->dueFrame - now), [request] { Deliver(request); });
        return;
    }
    auto& outstanding = State().outstanding;
    // Taken off the list before the callback runs, so a callback that resets the client does not
    // cancel the request being delivered.
    outstanding.erase(std::remove(outstanding.begin(), outstanding.end(), request), outstanding.end());
    // A fixed delivery may come before the reply: the join waits for it.
    if (request->worker.joinable()) request->worker.join();
    // No transport means a malformed address, which Send has logged, or a replayed reply.
    if (request->transport) LogOutcome(*request);
    if (State().observer) State().observer({request->number, request->method, request->where, request->reply});
    if (request->callback) request->callback(request->reply);
}

void Finish(const RequestPtr& request, WebReply reply) {
    // The check and the post share one lock with CancelAll: either the cancel came first and
    // nothing is posted, or the post came first and Deliver sees the flag.
    std::lock_guard lock(request->mutex);
    if (!request->cancelled) {
        request->reply = std::move(reply);
        // A fixed delivery is already waiting for its frame.
        if (!request->fixed) MainThread::Post([request] { Deliver(request); });
    }
    request->finished = true;
    request->finishedChanged.notify_all();
}

// Answers from the replay source: nothing is sent, no worker runs.
void Replay(const RequestPtr& request, const std::string& url) {
    std::string error;
    const auto parsed = Url::Parse(url, error);
    request->where = parsed ? parsed->host + parsed->path : "(malformed URL)";
    WebClient::Replayed replayed = State().source(request->number, request->method, request->where);
    request->reply = std::move(replayed.reply);
    // The source alone sets the frame here; the minimum and fixed delivery settings play no part.
    request->dueFrame = Time::frameCount() + std::max(replayed.frames, 1);
    State().outstanding.push_back(request);
    MainThread::CallAfterFrames(std::max(replayed.frames, 1), [request] { Deliver(request); });
}

void Send(Method method, const std::string& url, std::string body, std::string contentType,
          WebClient::Callback callback, const std::string& caFile = "") {
    auto& state = State();
    auto request = std::make_shared<PendingRequest>();
    request->number = ++state.sent;
    request->method = method == Method::Get ? "GET" : "POST";
    request->callback = std::move(callback);
    if (state.source) {
        Replay(request, url);
        return;
    }
    request->fixed = state.fixedFrames > 0;
    request->dueFrame = Time::frameCount() + (request->fixed ? state.fixedFrames : state.minimumFrames);
    state.outstanding.push_back(request);
    // Scheduled before the address is parsed, so a malformed one is also answered at exactly this
    // frame.
    if (request->fixed) MainThread::CallAfterFrames(state.fixedFrames, [request] { Deliver(request); });

    std::string error;
    const auto parsed = Url::Parse(url, error);
    if (!parsed) {
        Log::Error(request->method + " not sent: malformed URL (" + error + ")");
        request->where = "(malformed URL)";
        request->reply.error = "malformed URL: " + error;
        // Deliver finds the due frame still ahead and puts the answer off, so the callback does
        // not run inside Send or in the sending frame.
        if (!request->fixed) MainThread::Post([request] { Deliver(request); });
        return;
    }
    request->where = parsed->host + parsed->path;
    request->transport = std::make_unique<HttpTransport>(*parsed, caFile);
    // Started last, when the fields the worker reads are already set. The captured pointer keeps
    // the transport alive for a detached worker, and the lambda owns the body and content type
    // because Send returns before they are used.
    request->worker = std::thread([request, method, body = std::move(body), contentType = std::move(contentType)] {
        Finish(request,
               method == Method::Get ? request->transport->Get() : request->transport->Post(body, contentType));
    });
}

}  // namespace

ENGINE_RESET_HOOK(WebClient, [] { WebClient::Reset(); });

void WebClient::Post(const std::string& url, const std::string& jsonBody, Callback callback,
                     const std::string& caFile) {
    Send(Method::Post, url, jsonBody, "application/json", std::move(callback), caFile);
}

void WebClient::PostForm(const std::string& url, Callback callback) {
    Send(Method::Post, url, {}, "application/x-www-form-urlencoded", std::move(callback));
}

void WebClient::Get(const std::string& url, Callback callback) { Send(Method::Get, url, {}, {}, std::move(callback)); }

void WebClient::SetMinimumDeliveryFrames(int frames) { State().minimumFrames = std::max(frames, 1); }

int WebClient::MinimumDeliveryFrames() { return State().minimumFrames; }

void WebClient::SetFixedDeliveryFrames(int frames) { State().fixedFrames = std::max(frames, 0); }

int WebClient::FixedDeliveryFrames() { return State().fixedFrames; }

void WebClient::Reset() {
    auto& state = State();
    // The observer and the reply source are left set, so a recording or a replay carries on across
    // a reset.
    CancelAll(std::move(state.outstanding));
    state.outstanding.clear();
    state.minimumFrames = 1;
    state.fixedFrames = 0;
    state.sent = 0;
}

void WebClient::SetDeliveryObserver(std::function<void(const Delivery&)> observer) {
    State().observer = std::move(observer);
}

void WebClient::SetReplySource(
    std::function<Replayed(int64_t request, const std::string& method, const std::string& where)> source) {
    State().source = std::move(source);
}

}  // namespace engine
