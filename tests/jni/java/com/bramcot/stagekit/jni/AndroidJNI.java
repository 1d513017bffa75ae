package com.bramcot.stagekit.jni;

import org.stagekit.test.CallLog;

/** The application's bridge class: the natives of the game, and the calls it makes back. */
public final class AndroidJNI {
  private AndroidJNI() {}

  public static native void ScaleMyView(String text);

  public static native void getMountFilePath(String folder);

  public static native void isAdColonyAdAvailable();

  public static native void AdColonyVideoShown();

  public static native void saveShareCallback();

  /** Opens the share sheet for a picture of the writable folder. */
  public static void SaveImageAndroidJNI(String fileName) {
    CallLog.record("SaveImageAndroidJNI(" + fileName + ")");
  }

  /** A size report came while no scene was running. */
  public static void taskbarRemoveCallback() {
    CallLog.record("taskbarRemoveCallback()");
  }
}
