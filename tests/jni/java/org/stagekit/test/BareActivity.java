package org.stagekit.test;

/**
 * An activity class that lacks what the game calls, or has it with another signature: every
 * call of the game must be skipped silently.
 */
public final class BareActivity {
  private BareActivity() {}

  // No showMore, mainScreenTrue, mainScreenFalse at all.

  /** Declared result differs from "()L<this class>;". */
  public static void hideMore() {
    CallLog.record("BareActivity.hideMore()");
  }

  /** Parameter differs from "(Ljava/lang/String;)V". */
  public static void call_multilang(int id) {
    CallLog.record("BareActivity.call_multilang(" + id + ")");
  }

  /** Not static: a static lookup must not find it. */
  public BareActivity getInstance() {
    CallLog.record("BareActivity.getInstance()");
    return this;
  }
}
