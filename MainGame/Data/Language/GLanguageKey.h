/*
 * Turns one list of names into one string constant per name. SUMLACE_TEXT_KEYS applies whatever
 * macro it is given to each entry, and the small macro below it makes an entry into a constant
 * whose text is the entry itself, so a key is spelled in a single place and a mistyped one doesn't
 * compile. To add a key, add an X(...) entry. Each line of the list but the last must end in a
 * backslash, and a // comment inside it would swallow all the entries after it, because lines are
 * joined before comments are removed. The list macro stays defined for files that include this
 * header.
 */
#pragma once

/// The keys of the language table. The value of each is its own name.
namespace sumlace::GLanguageKey {

// clang-format off
#define SUMLACE_TEXT_KEYS(X) \
    X(common_level_easy) X(common_level_normal) X(common_level_hard) X(common_level_expert) X(common_level_hell) \
    X(common_classic_level_index) X(common_classic_level_choose) X(common_classic_level_choose_short) \
    X(common_event_level_index) X(common_setting) X(common_sound) X(common_vibrate) X(common_feedback) \
    X(common_rate_us) X(common_about) X(common_statistics) X(common_language) X(common_next_level) \
    X(common_continue) X(common_ok) X(common_cancel) X(common_upgrade) X(common_submit) X(common_yes) X(common_no) \
    X(common_pause_title) X(common_pause_hint) X(common_new_game) X(common_claim) X(common_home) \
    X(game_restart_confirm) X(game_change_level_confirm) X(game_change_saved_level_confirm) \
    X(about_title) X(about_term) X(about_privacy) X(about_privacy_settings) X(about_upgrade) \
    X(rank_level_1) X(rank_level_2) X(rank_level_3) X(rank_level_4) X(rank_level_5) X(rank_level_6) X(rank_level_7) \
    X(rank_level_8) X(rank_level_9) X(rank_level_10) X(rank_level_11) \
    X(feedback_title) X(feedback_intput_content_place_holder) X(feedback_intput_email_place_holder) \
    X(feedback_message_email) X(feedback_message_subtitle) X(feedback_incorrect_email) \
    X(feedback_overflow_character_limit) X(feedback_uploading) X(feedback_no_read_access) \
    X(statistics_title) X(statistics_level) X(statistics_game) X(statistics_collection) X(statistics_badge) \
    X(statistics_trophy) X(statistics_level_rating) X(statistics_level_beat) X(statistics_level_complete) \
    X(statistics_level_average) X(statistics_level_rating_number) X(statistics_game_total_login) \
    X(statistics_game_total_time) X(statistics_game_con_login) X(statistics_game_total_complete) \
    X(statistics_game_top) X(statistics_relax_level) X(statistics_challenge_level) \
    X(game_complete_title) X(game_complete_beat_success) X(game_complete_beat_failed) X(game_complete_difficulty) \
    X(game_complete_time) X(game_complete_average_time) X(game_complete_statistics) X(game_complete_reward_title) \
    X(game_complete_reward_close) X(game_guide_content_first_select_cross) X(game_guide_content_first_select_letter) \
    X(game_guide_content_second_drag_letter) X(game_guide_content_finish_second_level) \
    X(game_guide_content_click_game_level) X(game_guide_content_select_game_level) X(game_guide_title) \
    X(privacy_content) X(rate_content) X(rate_thanks_title) X(rate_thanks_content) X(rate_input_hint_content) \
    X(toast_no_ad) X(toast_feedback_overflow_image_size) X(toast_feedback_incorrect_email) X(toast_feedback_success) \
    X(toast_feedback_fail) X(toast_feedback_content_empty) X(toast_loading) X(toast_save_disk_full) \
    X(toast_feedback_no_picker) \
    X(event_game_default) X(event_entrance_title) X(event_entrance_titledes) X(event_entrance_rewarddes) \
    X(event_entrance_close) X(event_entrance_reward) X(event_entrance_start) X(event_maingate) X(event_back) \
    X(event_badge_title) X(event_badge_now) X(event_bage_remind) X(event_time_error) X(event_eventcomplete) \
    X(event_eventclosed) X(event_enter_game) \
    X(daily_entrance_title) X(daily_restart_title) X(daily_restart_des) X(daily_restart_button) \
    X(daily_restart_rv_button) X(daily_level_play) X(daily_level_completed) X(daily_trophy_remind) \
    X(personalize_title) X(language_title) X(language_save) X(push_rewared_title) X(push_rewared_claim) \
    X(week_mon) X(week_tue) X(week_wed) X(week_thu) X(week_fri) X(week_sat) X(week_sun) \
    X(month_jan) X(month_feb) X(month_mar) X(month_apr) X(month_may) X(month_jun) X(month_jul) X(month_aug) \
    X(month_sep) X(month_oct) X(month_nov) X(month_dec) \
    X(home_relax) X(home_challenge) X(home_tutorial) X(home_product_name) X(goal_goal) \
    X(consent_content) X(notification_title) X(notification_content) \
    X(task_complete_tutorial_level) X(task_complete_third_relax) X(task_complete_third_challenge) \
    X(task_complete_relax_level) X(task_complete_challenge_level) X(task_complete_easy_level) \
    X(task_complete_easy_levels) X(task_complete_normal_level) X(task_complete_normal_levels) \
    X(task_complete_difficult_level) X(task_complete_difficult_levels) X(task_complete_expert_level) \
    X(task_complete_expert_levels) X(task_complete_hell_level) X(task_complete_hell_levels) \
    X(task_complete_daily_level) X(task_complete_daily_levels) \
    X(tutorial_special_des_one) X(tutorial_special_des_two) X(tutorial_special_des_three) \
    X(tutorial_special_des_four) X(tutorial_special_des_five)
// clang-format on

#define SUMLACE_DEFINE_TEXT_KEY(name) inline constexpr const char* name = #name;
// X(common_ok) becomes `inline constexpr const char* common_ok = "common_ok";`, which code reaches
// as GLanguageKey::common_ok. The text is the entry exactly as spelled, so renaming an entry also
// changes the key that is looked up, and the language table has to follow. An entry listed twice
// is a redefinition and doesn't compile. The constants are pointers: == between a key and another
// `const char*` compares addresses, not characters. The helper macro has to be defined still at
// this line, since the list is expanded here and not where it is written; hence the #undef comes
// only afterwards.
SUMLACE_TEXT_KEYS(SUMLACE_DEFINE_TEXT_KEY)
#undef SUMLACE_DEFINE_TEXT_KEY

}  // namespace sumlace::GLanguageKey
