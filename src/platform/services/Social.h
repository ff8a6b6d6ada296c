/*
 * Declares two sharing interfaces with two ways of reporting back. Login and permission outcomes
 * go to one standing listener, while the outcome of a share goes to the callback passed with that
 * call.
 */
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class ShareResult { Finished, Cancelled, Failed };
using ShareListener = std::function<void(ShareResult)>;

class SocialNetwork {
public:
    // Has no value for sharing, which is reported as a ShareResult instead. Reading and publishing
    // permissions have separate outcomes, so a listener has to handle both pairs.
    enum class Notice {
        LoggedIn,
        LoggedOut,
        LoginCancelled,
        LoginFailed,
        ReadPermissionsUpdated,
        PublishPermissionsUpdated,
        ReadPermissionsFailed,
        PublishPermissionsFailed,
    };

    struct Post {
        std::string title;
        std::string description;
        std::string link;
        std::string actionName;
        std::string actionLink;
    };

    virtual ~SocialNetwork() = default;
    virtual void initialise(const std::string& appId) = 0;
    virtual void setListener(std::function<void(Notice)> listener) = 0;

    virtual bool loggedIn() = 0;
    /// Permissions are given as one comma-separated text.
    virtual void logIn(const std::string& readPermissions) = 0;
    virtual void requestReadPermissions(const std::string& readPermissions) = 0;

    virtual void showPage(const std::string& pageId) = 0;
    virtual void share(const Post& post, ShareListener onResult) = 0;
};

class Microblog {
public:
    virtual ~Microblog() = default;
    virtual void share(const std::string& text, ShareListener onResult) = 0;
};

} // namespace platform
